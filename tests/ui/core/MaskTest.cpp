#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "support/TestSupport.h"
#include "ui/core/Mask.h"

namespace {

using Tarnwick::Anchor;
using Tarnwick::UI::Mask;

// A mask as a template would have it: renderer first, then the mask, built on creation.
Mask* MakeMask(Anchor anchor = Anchor::MiddleCenter, engine::Vector2 size = {1, 1},
               bool withRenderer = true) {
  auto* go = engine::GameObject::Create("Mask");
  go->SetActive(false);
  if (withRenderer) {
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>();
  }
  auto* m = go->AddComponent<Mask>();
  m->Anchor = anchor;
  m->_meshSize = size;
  go->SetActive(true);
  return m;
}

const engine::gfx::Mesh& MeshOf(Mask* m) {
  return *m->GetComponent<engine::MeshFilter>()->sharedMesh;
}

TEST(Mask, DefaultQuadAndCollider) {
  testing_support::HeadlessApp app;
  auto* m = MakeMask();
  EXPECT_EQ(MeshOf(m).vertices(),
            (std::vector<engine::Vector3>{
                {-0.5f, -0.5f, -1}, {0.5f, -0.5f, -1}, {-0.5f, 0.5f, -1}, {0.5f, 0.5f, -1}}));
  EXPECT_EQ(MeshOf(m).triangles(), (std::vector<uint16_t>{0, 3, 1, 2, 3, 0}));
  EXPECT_EQ(MeshOf(m).uv(), (std::vector<engine::Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
  ASSERT_NE(m->Collider(), nullptr);
  EXPECT_EQ(m->Collider()->size, engine::Vector3(1, 1, 0));
  EXPECT_EQ(m->Collider()->center, engine::Vector3(0, 0, 0));
  auto material = m->GetComponent<engine::MeshRenderer>()->sharedMaterial;
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->shader().name(), "Tarnwick/DepthMask");
  EXPECT_FALSE(material->shader().colorWrite());
}

TEST(Mask, AnchorPlacesTheQuadOnTheNode) {
  testing_support::HeadlessApp app;
  struct Case {
    Anchor anchor;
    float minX, minY;
  } cases[] = {{Anchor::LowerLeft, 0, 0},      {Anchor::LowerCenter, -2, 0},  {Anchor::LowerRight, -4, 0},
               {Anchor::MiddleLeft, 0, -4},    {Anchor::UpperCenter, -2, -8}, {Anchor::UpperRight, -4, -8},
               {static_cast<Anchor>(42), 0, 0}};
  for (auto c : cases) {
    auto* m = MakeMask(c.anchor, {4, 8});
    auto v = MeshOf(m).vertices();
    EXPECT_EQ(v[0], engine::Vector3(c.minX, c.minY, -1)) << static_cast<int>(c.anchor);
    EXPECT_EQ(v[3], engine::Vector3(c.minX + 4, c.minY + 8, -1)) << static_cast<int>(c.anchor);
    EXPECT_EQ(m->Collider()->center, engine::Vector3(c.minX + 2, c.minY + 4, 0))
        << static_cast<int>(c.anchor);
  }
}

TEST(Mask, ReshapeKeepsTheUntouchedEdges) {
  testing_support::HeadlessApp app;
  auto* grown = MakeMask(Anchor::MiddleCenter, {2, 4});
  grown->ReshapeBounds({0, -1, 0}, {0, 1, 0});
  EXPECT_EQ(grown->MeshSize(), engine::Vector2(2, 6));
  EXPECT_EQ(grown->transform()->position(), engine::Vector3(0, 0, 0)) << "grew equally at both ends";

  auto* top = MakeMask(Anchor::MiddleCenter, {2, 4});
  top->transform()->SetPosition({5, 5, 0});
  top->ReshapeBounds({0, 0, 0}, {0, 2, 0});
  EXPECT_EQ(top->MeshSize(), engine::Vector2(2, 6));
  EXPECT_EQ(top->transform()->position(), engine::Vector3(5, 6, 0)) << "the bottom edge stays at y 3";
  EXPECT_EQ(MeshOf(top).vertices()[0], engine::Vector3(-1, -3, -1));
}

TEST(Mask, SizeDepthAndColliderSwitch) {
  testing_support::HeadlessApp app;
  auto* m = MakeMask();
  m->Depth = 3;
  m->SetMeshSize({2, 2});
  EXPECT_EQ(MeshOf(m).vertices()[0], engine::Vector3(-1, -1, -3));
  EXPECT_EQ(m->Collider()->size, engine::Vector3(2, 2, 0));
  EXPECT_FLOAT_EQ(m->Width(), 2) << "the element box follows the quad";
  m->_useBoxCollider = false;
  m->Build();
  EXPECT_EQ(m->GetComponent<engine::BoxCollider>(), nullptr);
}

TEST(Mask, WithoutRendererOnlyTheColliderIsBuilt) {
  testing_support::HeadlessApp app;
  auto* m = MakeMask(Anchor::MiddleCenter, {1, 1}, false);
  ASSERT_NE(m->Collider(), nullptr);
  EXPECT_EQ(m->Collider()->size, engine::Vector3(1, 1, 0)) << "a fresh collider keeps the unit size";
}

TEST(Mask, DestroyingTheMaskDropsItsMesh) {
  testing_support::HeadlessApp app;
  auto* m = MakeMask();
  std::weak_ptr<engine::gfx::Mesh> mesh = m->GetComponent<engine::MeshFilter>()->sharedMesh;
  engine::DestroyImmediate(m->gameObject());
  EXPECT_TRUE(mesh.expired());
}

TEST(Mask, MissingMaterialWarns) {
  testing_support::LogCapture log;
  setenv("RR_ASSETS_DIR", RR_TEST_DATA_DIR "/good", 1);
  testing_support::HeadlessApp app;
  auto* m = MakeMask();
  EXPECT_TRUE(log.Has("DepthMask is missing"));
  EXPECT_EQ(MeshOf(m).vertexCount(), 4) << "the quad is still built";
}

}  // namespace
