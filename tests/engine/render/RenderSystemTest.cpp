// The render system on the frame loop with the null device, templates, and the 2D camera.
#include <gmock/gmock.h>

#include "RenderFixtures.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SimpleSprite.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TiledSprite.h"

using namespace engine;
using namespace render_test;

namespace {

// The null device yields no pixels to compare, so these tests check frame statistics, visibility,
// bounds and component state instead.
class RenderSystemHeadless : public RenderTest {
 protected:
  void SetUp() override { Start(false); }
};

TEST_F(RenderSystemHeadless, HeadlessRunsUseTheNullDeviceAndStillDrawEveryFrame) {
  AddCamera("Camera", 0, 1 << 0);
  // This camera's mask takes layer 5 alone, where nothing is placed: it must still be counted as a
  // camera while adding no draw.
  AddCamera("Other", 1, 1 << 5);
  auto* shown = GameObject::Create("Shown")->AddComponent<SimpleSprite>();
  shown->SetSprite(Collection(), "Red");
  GameObject* hidden = GameObject::Create("OtherLayer");
  hidden->SetLayer(6);  // no camera draws layer 6
  hidden->AddComponent<SimpleSprite>()->SetSprite(Collection(), "Red");
  auto* off = GameObject::Create("Off")->AddComponent<SimpleSprite>();
  off->SetSprite(Collection(), "Red");
  off->SetEnabled(false);
  app->Step();
  EXPECT_STREQ(RenderSystem::device().name(), "null");
  EXPECT_EQ(RenderSystem::device().lastFrameStats().cameras, 2);
  // Of the three sprites one is on a layer no camera takes and one is disabled, which leaves
  // "Shown".
  EXPECT_EQ(RenderSystem::device().lastFrameStats().draws, 1);
}

TEST_F(RenderSystemHeadless, DrawingSwitchedOffSkipsTheFrameButNotTheVisibilityHooks) {
  AddCamera("Camera", 0, 1 << 0);
  auto* shown = GameObject::Create("Shown")->AddComponent<SimpleSprite>();
  shown->SetSprite(Collection(), "Red");
  app->Step();
  ASSERT_EQ(RenderSystem::device().lastFrameStats().draws, 1);
  ASSERT_TRUE(shown->isVisible());
  RenderSystem::SetDrawing(false);
  // The camera sees x from -32 to 32, so 1000 is far outside. The sprite's visibility has to
  // change although no frame is drawn.
  shown->transform()->SetPosition({1000, 0, 0});  // out of view
  GameObject::Create("Second")->AddComponent<SimpleSprite>()->SetSprite(Collection(), "Red");
  app->Step(2);
  EXPECT_FALSE(shown->isVisible());
  // With drawing off the statistics stay those of the last drawn frame.
  EXPECT_EQ(RenderSystem::device().lastFrameStats().draws, 1);  // a drawn frame would count 2
  RenderSystem::SetDrawing(true);
  shown->transform()->SetPosition({0, 0, 0});
  app->Step();
  EXPECT_TRUE(shown->isVisible());
  // "Shown" is back in view and "Second" sits at the origin, so both count now.
  EXPECT_EQ(RenderSystem::device().lastFrameStats().draws, 2);
}

TEST_F(RenderSystemHeadless, CamerasDrawInAscendingDepthWithTiesInSceneOrder) {
  // The camera with the greatest depth is made first, so plain scene order would fail; B1 and B2
  // share depth 0 and must keep the order they were made in.
  Camera* c = AddCamera("C", 2);
  Camera* a = AddCamera("A", -1);
  Camera* b1 = AddCamera("B1", 0);
  Camera* b2 = AddCamera("B2", 0);
  EXPECT_THAT(RenderSystem::CamerasInDrawOrder(), ::testing::ElementsAre(a, b1, b2, c));
}

TEST_F(RenderSystemHeadless, AMeshRendererDrawsItsFiltersMeshWithItsMaterial) {
  AddCamera("Camera");
  GameObject* g = GameObject::Create("Mesh");
  auto& mesh = g->AddComponent<MeshFilter>()->mesh();
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  mesh.SetTriangles({0, 1, 2});
  auto* r = g->AddComponent<MeshRenderer>();
  app->Step();
  EXPECT_EQ(RenderSystem::device().lastFrameStats().draws, 0);  // no material yet
  r->sharedMaterial = gfx::Material::Create(gfx::Shader::kUnlit);
  g->transform()->SetPosition({3, 0, 0});
  app->Step();
  EXPECT_EQ(RenderSystem::device().lastFrameStats().draws, 1);
  EXPECT_EQ(r->bounds().min(), (Vector3{3, 0, 0}));
  // The triangle spans 0 to 1 in x and y; moved by 3 in x, its box runs from (3, 0) to (4, 1).
  EXPECT_EQ(r->bounds().max(), (Vector3{4, 1, 0}));
}

TEST_F(RenderSystemHeadless, TheSpriteCameraGivesScreenExtentsAndPixelSize) {
  Camera* cam = AddCamera("Camera");
  cam->orthographicSize = 5;
  cam->transform()->SetPosition({2, 1, -10});
  Screen::SetSize(200, 100);
  auto* sc = cam->gameObject()->AddComponent<SpriteCamera>();
  // A size of 5 is half the view's height, so it is 10 units high, and 20 wide at 200x100. Centred
  // on (2, 1), its lower left corner is (-8, -4).
  EXPECT_EQ(sc->ScreenExtents(), (Rect{2 - 10, 1 - 5, 20, 10}));
  // 10 units over 100 pixels of height.
  EXPECT_FLOAT_EQ(sc->orthographicPixelSize(), 0.1f);
  // With no Camera on the object there is nothing to measure, and both results are zero rather
  // than an error.
  auto* alone = GameObject::Create("NoCamera")->AddComponent<SpriteCamera>();
  EXPECT_EQ(alone->ScreenExtents(), (Rect{}));
  EXPECT_EQ(alone->orthographicPixelSize(), 0);
}

TEST_F(RenderSystemHeadless, TemplatesPlaceSpritesByCollectionAndName) {
  // The template covers the ways to name a sprite: by name beside "collection", by number, and as
  // an object holding both. The animator's clip shares an object with the sliced sprite, so it
  // changes that sprite once the app steps.
  auto prefab = Prefab::FromText(R"({
    "name": "Panel",
    "components": [
      {"type": "SlicedSprite", "sprite": "Frame", "collection": "Sprites/Test", "color": [1, 0, 0, 0.5],
       "sortingOrder": 3, "dimensions": [40, 20], "scale": [2, 2]},
      {"type": "SpriteAnimator", "playAutomatically": true,
       "clips": [{"name": "Blink", "frames": ["Red", "Green"], "fps": 4, "wrapMode": "Once"}]}
    ],
    "children": [
      {"name": "Bar", "components": [{"type": "ClippedSprite", "collection": "Sprites/Test", "sprite": 2,
                                      "clipRect": [0, 0, 0.5, 1], "enabled": false}]},
      {"name": "Icon", "components": [{"type": "SpriteRenderer", "drawMode": "Tiled", "size": [3, 2],
                                       "sprite": {"collection": "Sprites/Test", "name": "Blue"}}]},
      {"name": "Camera", "components": [{"type": "Camera", "depth": 2, "cullingMask": 8, "clearFlags": "Depth"},
                                        {"type": "SpriteCamera"}]}
    ]
  })",
                                 "Panel.json");
  ASSERT_NE(prefab, nullptr);
  GameObject* g = Instantiate(*prefab);
  ASSERT_NE(g, nullptr);
  auto* sliced = g->GetComponent<SlicedSprite>();
  ASSERT_NE(sliced, nullptr);
  // The template's own sprite has to be checked before the first Step, as the animator replaces it
  // then.
  EXPECT_EQ(sliced->spriteName(), "Frame");
  EXPECT_EQ(sliced->color(), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(sliced->sortingOrder, 3);
  EXPECT_EQ(sliced->dimensions(), (Vector2{40, 20}));
  // The template gives two numbers for the scale; z is filled in as 1.
  EXPECT_EQ(sliced->scale(), (Vector3{2, 2, 1}));
  EXPECT_EQ(g->GetComponent<SpriteAnimator>()->clips.at(0).wrapMode, SpriteClipWrap::Once);
  auto* bar = g->transform()->Find("Bar")->GetComponent<ClippedSprite>();
  // The template says sprite 2: ids count from zero in file order, so Red is 0, Frame 1 and Green
  // 2.
  EXPECT_EQ(bar->spriteName(), "Green");
  EXPECT_EQ(bar->clipRect(), (Rect{0, 0, 0.5f, 1}));
  EXPECT_FALSE(bar->enabled());
  auto* icon = g->transform()->Find("Icon")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(icon->sprite()->name, "Blue");
  EXPECT_EQ(icon->drawMode(), SpriteDrawMode::Tiled);
  auto* cam = g->transform()->Find("Camera")->GetComponent<Camera>();
  EXPECT_EQ(cam->clearFlags, CameraClearFlags::Depth);
  EXPECT_EQ(cam->cullingMask, 8);
  app->Step();
  // At 4 frames a second the first clip frame lasts 15 app frames, so one step still shows "Red".
  EXPECT_EQ(sliced->spriteName(), "Red");  // the animator started on its own
}

TEST_F(RenderSystemHeadless, ATemplateNamingAMissingCollectionIsALoadError) {
  testing_support::LogCapture log;
  auto prefab = Prefab::FromText(
      R"({"name": "X", "components": [{"type": "SimpleSprite", "collection": "Sprites/Nope", "sprite": "A"}]})",
      "X.json");
  // The error may show up while the template is read or while it is instantiated; either way no
  // object may come out.
  GameObject* g = prefab ? Instantiate(*prefab) : nullptr;
  EXPECT_EQ(g, nullptr);
  EXPECT_TRUE(log.Has("no sprite collection 'Sprites/Nope'"));
}

TEST_F(RenderSystemHeadless, ATiledSpriteTooBigForOneMeshDrawsNothingAndSaysSo) {
  testing_support::LogCapture log;
  auto* t = GameObject::Create("Huge")->AddComponent<TiledSprite>();
  t->SetSprite(Collection(), "Red");
  // 800 units over 4-unit tiles is 200 a side. At four vertices a tile that would be 160000
  // vertices.
  t->SetDimensions({4 * 200, 4 * 200});  // 40000 tiles
  EXPECT_EQ(t->mesh().vertexCount(), 0);
  EXPECT_TRUE(log.Has("more tiles than one mesh holds"));
  // 100 tiles a side is 10000 tiles and 40000 vertices, which fits: the earlier refusal must not
  // stick to the sprite.
  t->SetDimensions({4 * 100, 4 * 100});
  EXPECT_EQ(t->mesh().vertexCount(), 4 * 10000);
}

}  // namespace

namespace {

// A renderer's box is kept between frames: it must still follow every way it can change
// (the object, a grandparent or a new parent moving, the mesh refilled in place, another
// mesh swapped in).
TEST_F(RenderSystemHeadless, AKeptBoxFollowsMovesRefillsAndSwaps) {
  GameObject* grand = GameObject::Create("Grand");
  GameObject* parent = GameObject::Create("Parent", grand->transform());
  GameObject* g = GameObject::Create("Mesh", parent->transform());
  auto* filter = g->AddComponent<MeshFilter>();
  filter->mesh().SetVertices({{0, 0, 0}, {1, 1, 0}});
  auto* r = g->AddComponent<MeshRenderer>();
  // This step and the first read give the renderer a box to keep. The later checks run without
  // another Step, so bounds() itself has to notice each change.
  app->Step();
  EXPECT_EQ(r->bounds().max(), (Vector3{1, 1, 0}));
  grand->transform()->SetPosition({10, 0, 0});
  EXPECT_EQ(r->bounds().min(), (Vector3{10, 0, 0})) << "a grandparent moved";
  parent->transform()->SetLocalScale({2, 2, 1});
  // The mesh reaches 1 unit, doubled by the parent and moved by the grandparent: 1 * 2 + 10 = 12
  // in x, and 2 in y.
  EXPECT_EQ(r->bounds().max(), (Vector3{12, 2, 0})) << "a parent scaled";
  filter->mesh().SetVertices({{0, 0, 0}, {3, 1, 0}});
  // 3 * 2 + 10 = 16 in x. The mesh object is the same one, so comparing pointers alone would miss
  // the refill.
  EXPECT_EQ(r->bounds().max(), (Vector3{16, 2, 0})) << "the mesh refilled";
  auto other = std::make_shared<gfx::Mesh>();
  other->SetVertices({{-1, -1, 0}, {0, 0, 0}});
  filter->sharedMesh = other;
  // The new mesh starts at -1, which gives -1 * 2 + 10 = 8 in x and -2 in y.
  EXPECT_EQ(r->bounds().min(), (Vector3{8, -2, 0})) << "another mesh";
  // Passing false keeps the local values, here position zero and scale one, so losing both
  // ancestors leaves the mesh's own box.
  g->transform()->SetParent(nullptr, false);
  EXPECT_EQ(r->bounds().min(), (Vector3{-1, -1, 0})) << "a new parent, local placement kept";
  // The filter shares this mesh, so clearing it through the test's pointer empties what the
  // renderer measures.
  other->Clear();
  EXPECT_EQ(r->bounds().size(), (Vector3{0, 0, 0})) << "an emptied mesh";
}

}  // namespace
