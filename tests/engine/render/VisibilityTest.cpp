// OnBecameVisible / OnBecameInvisible as renderers come into and leave the cameras' views.
#include <gmock/gmock.h>

#include "RenderFixtures.h"
#include "engine/render/SimpleSprite.h"

using namespace engine;
using namespace render_test;

namespace {

// Keeps the hook calls in the order they arrive, so one comparison checks which hooks ran, how
// often and in what sequence. It must sit on the same object as the renderer it watches.
struct VisibilityProbe : Behaviour {
  std::vector<std::string> calls;
  void OnBecameVisible() override { calls.push_back("visible"); }
  void OnBecameInvisible() override { calls.push_back("invisible"); }
};

class Visibility : public RenderTest {
 protected:
  // The sprite is centred on its object, so it reaches 2 units to each side of the position. At
  // the origin it covers -2..2 and starts well inside the view.
  void SetUp() override {
    Start(false);
    camera = AddCamera("Camera");  // sees x, y in -32..32
    obj = GameObject::Create("Thing");
    sprite = obj->AddComponent<SimpleSprite>();
    sprite->SetSprite(Collection(), "Red");  // 4x4 units
    probe = obj->AddComponent<VisibilityProbe>();
  }

 public:
  Camera* camera = nullptr;
  GameObject* obj = nullptr;
  SimpleSprite* sprite = nullptr;
  VisibilityProbe* probe = nullptr;
};

using ::testing::ElementsAre;

TEST_F(Visibility, EnteringAndLeavingTheViewCallsEachHookOnce) {
  // The second step finds the sprite still in view and must not add another call.
  app->Step(2);
  EXPECT_THAT(probe->calls, ElementsAre("visible"));
  EXPECT_TRUE(sprite->isVisible());
  // At x = 100 the sprite covers 98..102, far past the view's edge at 32.
  obj->transform()->SetPosition({100, 0, 0});
  app->Step(2);
  EXPECT_THAT(probe->calls, ElementsAre("visible", "invisible"));
  EXPECT_FALSE(sprite->isVisible());
  obj->transform()->SetPosition({33, 0, 0});  // its left edge (31) is still inside
  app->Step();
  EXPECT_THAT(probe->calls, ElementsAre("visible", "invisible", "visible"));
}

TEST_F(Visibility, ItIsInvisibleOnlyOnceOutsideEveryCamera) {
  Camera* second = AddCamera("Second");
  second->transform()->SetPosition({100, 0, -10});
  app->Step();
  // The move falls between two steps, so no pass sees the sprite outside both views. One camera
  // losing it while another gains it must not fire either hook.
  obj->transform()->SetPosition({100, 0, 0});  // out of the first view, into the second
  app->Step();
  EXPECT_THAT(probe->calls, ElementsAre("visible"));
  second->SetEnabled(false);
  app->Step();
  EXPECT_THAT(probe->calls, ElementsAre("visible", "invisible"));
}

TEST_F(Visibility, ARendererThatStopsDrawingBecomesInvisible) {
  struct Case {
    const char* what;
    std::function<void(Visibility&)> off, on;
  };
  // The cases share one sprite and camera, so each `on` has to bring the sprite back into view for
  // the next case. The mask case clears bit 3 alone and later sets all bits with -1; the object
  // stays on layer 3, which that mask still includes.
  std::vector<Case> cases = {
      {"renderer disabled", [](Visibility& t) { t.sprite->SetEnabled(false); },
       [](Visibility& t) { t.sprite->SetEnabled(true); }},
      {"object inactive", [](Visibility& t) { t.obj->SetActive(false); },
       [](Visibility& t) { t.obj->SetActive(true); }},
      {"layer outside the mask", [](Visibility& t) { t.camera->cullingMask = ~(1 << 3), t.obj->SetLayer(3); },
       [](Visibility& t) { t.camera->cullingMask = -1; }},
      {"behind the far plane",
       [](Visibility& t) {
         t.obj->transform()->SetPosition({0, 0, 2000});
       },
       [](Visibility& t) {
         t.obj->transform()->SetPosition({0, 0, 0});
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    app->Step();
    ASSERT_TRUE(sprite->isVisible());
    // Drops the "visible" call that the first case's opening step produces, leaving just this
    // case's own pair.
    probe->calls.clear();
    c.off(*this);
    app->Step();
    EXPECT_FALSE(sprite->isVisible());
    c.on(*this);
    app->Step();
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_THAT(probe->calls, ElementsAre("invisible", "visible"));
  }
}

TEST_F(Visibility, AHookThatDestroysTheObjectDoesNotBreakThePass) {
  struct SelfDestruct : Behaviour {
    // The object goes away inside the hook itself, while the renderers' visibility is still being
    // reported.
    void OnBecameVisible() override { DestroyImmediate(gameObject()); }
  };
  GameObject* other = GameObject::Create("Doomed");
  other->AddComponent<SimpleSprite>()->SetSprite(Collection(), "Red");
  other->AddComponent<SelfDestruct>();
  // The second step runs with the object already gone, which would expose a renderer still held
  // from the first.
  app->Step(2);
  EXPECT_THAT(probe->calls, ElementsAre("visible"));
  EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

}  // namespace
