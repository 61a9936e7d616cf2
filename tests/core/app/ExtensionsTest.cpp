/*
 * Exercises the extension helpers for transforms, objects, scenes and strings against live engine
 * objects. The fixture-based tests build small hierarchies, call a helper, then read the result
 * back through the engine's own getters, so a helper passes only if the engine state really
 * changed. Setters are also checked for returning their argument, which is what lets calls be
 * chained. The string test needs no engine objects and runs without the fixture.
 */
#include <gtest/gtest.h>

#include "core/Extensions/ObjectExtensions.h"
#include "core/Extensions/SceneExtensions.h"
#include "core/Extensions/StringExtensions.h"
#include "core/Extensions/TransformExtention.h"
#include "engine/Collider2D.h"
#include "engine/Renderer.h"
#include "support/MathExpect.h"
#include "support/TestSupport.h"

namespace {

using namespace Tarnwick::Extensions;
using engine::GameObject;
using engine::Vector3;

using testing_support::ExpectNear;

// GoogleTest builds a new fixture for each test, so the app exists before the test body creates
// its first object and is destroyed after the body ends.
class ExtensionsTest : public ::testing::Test {
 protected:
  testing_support::HeadlessApp app;
};

TEST_F(ExtensionsTest, ComponentSettersKeepTheOtherComponentsAndChain) {
  // Each row gives the whole expected position and scale, not just the component being set, so a
  // setter that disturbs a neighbour fails too. From the start position (1, 2, 3), setting X and Z
  // to 7 and 8 must give (7, 2, 8).
  struct Case {
    const char* name;
    std::function<engine::Transform*(engine::Transform*)> op;
    Vector3 localPos, localScale;
  };
  const Case cases[] = {
      {"SetLocalPositionY",
       [](auto* t) { return Engine::TransformExtensions::SetLocalPositionY(t, 5); },
       {1, 5, 3},
       {1, 1, 1}},
      {"SetLocalPositionXZ",
       [](auto* t) { return Engine::TransformExtensions::SetLocalPositionXZ(t, 7, 8); },
       {7, 2, 8},
       {1, 1, 1}},
      {"SetLocalScaleX",
       [](auto* t) { return Engine::TransformExtensions::SetLocalScaleX(t, 4); },
       {1, 2, 3},
       {4, 1, 1}},
      {"SetLocalScaleYZ",
       [](auto* t) { return Engine::TransformExtensions::SetLocalScaleYZ(t, 2, 3); },
       {1, 2, 3},
       {1, 2, 3}},
      {"SetPositionX",
       [](auto* t) { return Engine::TransformExtensions::SetPositionX(t, -1); },
       {-1, 2, 3},
       {1, 1, 1}},
  };
  for (const auto& c : cases) {
    GameObject* g = GameObject::Create(c.name);
    // The object has no parent, so world and local position coincide and the SetPositionX row can
    // be checked through localPosition.
    g->transform()->SetLocalPosition({1, 2, 3});
    EXPECT_EQ(c.op(g->transform()), g->transform()) << c.name;
    ExpectNear(g->transform()->localPosition(), c.localPos);
    ExpectNear(g->transform()->localScale(), c.localScale);
  }
  GameObject* g = GameObject::Create("Object");
  EXPECT_EQ(Engine::ObjectExtensions::SetLocalPositionY(g, 5), g);
  auto* r = g->AddComponent<engine::Renderer>();
  // Setting X through a component must keep the Y of 5 set through its object just before, hence
  // (2, 5, 0).
  EXPECT_EQ(Engine::BehaviourExtensions::SetLocalPositionX(r, 2), r);
  ExpectNear(g->transform()->localPosition(), {2, 5, 0});
}

TEST_F(ExtensionsTest, EulerComponentSetterReplacesOneAngle) {
  GameObject* g = GameObject::Create("Rot");
  // X stays away from 90 degrees, where different Euler triples describe the same rotation and
  // reading the angles back would be ambiguous.
  g->transform()->SetLocalEulerAngles({10, 20, 30});
  Engine::TransformExtensions::SetLocalRotationZ(g->transform(), 90);
  ExpectNear(g->transform()->localEulerAngles(), {10, 20, 90});
  Engine::ObjectExtensions::SetLocalRotationX(g, 45);
  ExpectNear(g->transform()->localEulerAngles(), {45, 20, 90});
}

TEST_F(ExtensionsTest, SetLayerReachesEveryDescendant) {
  GameObject* root = GameObject::Create("Root");
  // B hangs under A rather than under the root, so a helper that visited only direct children
  // would fail on it.
  GameObject* a = GameObject::Create("A", root->transform());
  GameObject* b = GameObject::Create("B", a->transform());
  Engine::ObjectExtensions::SetLayer(root, 9);
  EXPECT_EQ(root->layer(), 9);
  EXPECT_EQ(a->layer(), 9);
  EXPECT_EQ(b->layer(), 9);
}

TEST_F(ExtensionsTest, ReparentingKeepsWorldOrLocalPlacement) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetLocalScale({2, 2, 2});
  parent->transform()->SetPosition({10, 0, 0});
  GameObject* kept = GameObject::Create("Kept");
  kept->transform()->SetPosition({1, 1, 0});
  // SetParent keeps the world placement: under a parent scaled by 2, a world size of 1 needs a
  // local scale of 0.5.
  Engine::ObjectExtensions::SetParent(kept, parent->transform());
  ExpectNear(kept->transform()->position(), {1, 1, 0});
  ExpectNear(kept->transform()->localScale(), {0.5f, 0.5f, 0.5f});

  GameObject* changed = GameObject::Create("Changed");
  changed->SetLayer(4);
  changed->transform()->SetLocalPosition({1, 0, 0});
  // ChangeParent keeps the local values instead, so the world X becomes 10 + 2 * 1 = 12. The
  // object also keeps its own layer.
  Engine::ObjectExtensions::ChangeParent(changed, parent->transform());
  ExpectNear(changed->transform()->localScale(), {1, 1, 1});  // its world size doubles
  ExpectNear(changed->transform()->lossyScale(), {2, 2, 2});
  ExpectNear(changed->transform()->position(), {12, 0, 0});
  EXPECT_EQ(changed->layer(), 4);

  Engine::ObjectExtensions::RemoveParent(changed);
  ExpectNear(changed->transform()->position(), {12, 0, 0});
  // This overload takes the local position to apply, so 3 is measured from the parent and the
  // previous world X of 12 is dropped.
  Tarnwick::Extensions::EngineObjects::TransformExtention::SetParent(
      changed->transform(), parent->transform(), {3, 0, 0}, {1, 1, 1});
  ExpectNear(changed->transform()->localPosition(), {3, 0, 0});
}

// An empty subclass, so Hide and Show have to find the collider through its base type.
class Box : public engine::Collider2D {};

TEST_F(ExtensionsTest, HideAndShowSwitchTheFirstRendererAndColliderOfEveryObject) {
  using Tarnwick::Extensions::EngineObjects::TransformExtention;
  GameObject* root = GameObject::Create("Root");
  GameObject* kid = GameObject::Create("Kid", root->transform());
  auto* r1 = root->AddComponent<engine::Renderer>();
  auto* c1 = kid->AddComponent<Box>();
  // Order matters here: r2 is added before r3, which makes it the kid's first renderer.
  auto* r2 = kid->AddComponent<engine::Renderer>();
  auto* r3 = kid->AddComponent<engine::Renderer>();  // not the first: left alone
  TransformExtention::Hide(root->transform());
  EXPECT_FALSE(r1->enabled());
  EXPECT_FALSE(c1->enabled());
  EXPECT_FALSE(r2->enabled());
  EXPECT_TRUE(r3->enabled());
  TransformExtention::Show(root->transform());
  EXPECT_TRUE(r1->enabled() && c1->enabled() && r2->enabled());
}

// The two-level pair lets the scene test tell an exact type from a strict subtype.
class BaseView : public engine::Behaviour {};
class PageView : public BaseView {};

TEST_F(ExtensionsTest, SceneLookups) {
  engine::Scene* s = engine::SceneManager::CreateScene("Views");
  GameObject* base = GameObject::Create("Base");
  base->AddComponent<BaseView>();
  GameObject* page = GameObject::Create("Page");
  page->AddComponent<PageView>();
  GameObject* uiCam = GameObject::Create("UICamera");
  uiCam->SetLayer(5);
  auto* cam = uiCam->AddComponent<engine::Camera>();
  // The lookups take a scene, so the objects are moved into it first.
  for (GameObject* g : {base, page, uiCam}) engine::SceneManager::MoveGameObjectToScene(g, s);
  EXPECT_EQ(Engine::SceneExtensions::FindCamera(s, 5), cam);
  EXPECT_EQ(Engine::SceneExtensions::FindCamera(s, 0), nullptr);
  // Handles are taken before the deletion because they can be tested afterwards, while a raw
  // pointer to a destroyed object could not.
  engine::Handle<GameObject> hb(base), hp(page);
  Engine::SceneExtensions::DeleteRootObjectBy<BaseView, BaseView>(s);
  EXPECT_TRUE(hb);   // the base type itself does not count
  EXPECT_FALSE(hp);  // a strict subtype goes at once
}

TEST(StringExtensions, CutRemovesEachStringInOrder) {
  using System::StringExtensions;
  EXPECT_EQ(StringExtensions::Cut("a-b_c", {"-", "_"}), "abc");
  // Removing "XX" first leaves "abXc", and removing "X" then leaves "abc".
  EXPECT_EQ(StringExtensions::Cut("aXXbXc", {"XX", "X"}), "abc");
  // An empty string is found at every position, so it has to be a no-op rather than something to
  // erase repeatedly.
  EXPECT_EQ(StringExtensions::Cut("abc", {""}), "abc");
  // The cast gives the null pointer a static type for the template, and a null instance must
  // answer false.
  EXPECT_TRUE(System::TypeExtensions::ImplementsInterface<BaseView>(
                  static_cast<engine::Behaviour*>(nullptr)) == false);
}

}  // namespace
