// The scrolling text window on a 600 x 1000 screen seen by an orthographic UI camera of
// half-height 5 (100 pixels a world unit, world (0, 0) at pixel (300, 500)): a window of
// 4 x 2 units over a block of its own, dragged by injected touches.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "screens/settings/TextScroll.h"
#include "support/TestSupport.h"
#include "ui/core/InputManager.h"
#include "ui/core/Mask.h"
#include "ui/core/UICamera.h"

using engine::Vector2;
using engine::Vector3;
using Tarnwick::UI::ListViewContainer;

namespace {

constexpr float kDt = 1.0f / 60;
constexpr float kWindow = 2;  // the window's height

class TextScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RenderSystem::Install();
    engine::Screen::SetSize(600, 1000);
    auto* cam = engine::GameObject::Create("UICamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    cam->AddComponent<Tarnwick::UI::UICamera>();
    Tarnwick::UI::InputManager::Init();
  }

  // A window of 4 x kWindow over a block of the given height, its top at the window's top.
  TextScroll* MakeScroll(float blockHeight) {
    auto* go = engine::GameObject::Create("Scroll");
    go->AddComponent<engine::BoxCollider>()->size = {4, kWindow, 1};
    auto* block = engine::GameObject::Create("Container", go->transform());
    container = block->AddComponent<ListViewContainer>();
    container->SetSize({4, blockHeight});
    auto* scroll = go->AddComponent<TextScroll>();
    scroll->_size = {4, kWindow};
    scroll->_container = container;
    scroll->SetContainerRelativePosition(0);
    scroll->ScrollComplete.Add([this] { ++completed; });
    return scroll;
  }
  float Y() const { return container->LocalPosition().y; }
  float Top() const { return Y() + container->_size.y / 2; }
  float Bottom() const { return Y() - container->_size.y / 2; }

  void Touch(engine::TouchPhase phase, float worldY) {
    engine::Input::InjectTouch(0, phase, {300, 500 + worldY * 100});
    app.Step();
  }
  // Presses at the centre and drags by the given steps, a frame each; then lets go, unless
  // told to hold (the finger stays where it is for a frame).
  void Drag(std::initializer_list<float> steps, bool release = true) {
    float y = 0;
    Touch(engine::TouchPhase::Began, y);
    for (float s : steps) Touch(engine::TouchPhase::Moved, y += s);
    Touch(release ? engine::TouchPhase::Ended : engine::TouchPhase::Stationary, y);
  }

  testing_support::HeadlessApp app;
  ListViewContainer* container = nullptr;
  int completed = 0;
};

TEST_F(TextScrollTest, ATextShorterThanTheWindowIsLockedWithItsTopAtTheWindowsTop) {
  TextScroll* scroll = MakeScroll(1.5f);
  EXPECT_TRUE(scroll->IsContainerLocked());
  EXPECT_FLOAT_EQ(Top(), kWindow / 2);

  Drag({0.3f, 0.3f, 0.3f});
  app.Step(30);
  EXPECT_FLOAT_EQ(Top(), kWindow / 2) << "a drag moved a locked block";
  scroll->MoveContainer({0, 1, 0});
  EXPECT_EQ(scroll->ContainerLocalPosition(), (Vector3{0, 0, 0}));
}

TEST_F(TextScrollTest, TheRelativePositionPutsTheTopOrTheBottomAtTheWindowsEdgeAndIsClamped) {
  TextScroll* scroll = MakeScroll(6);
  struct Row {
    float t, y;
  };
  // 0: top at the window's top; 1: bottom at the window's bottom.
  for (Row r : {Row{0, -2}, Row{0.5f, 0}, Row{1, 2}, Row{2, 2}, Row{-1, -2}}) {
    scroll->SetContainerRelativePosition(r.t);
    EXPECT_FLOAT_EQ(Y(), r.y) << r.t;
  }
  scroll->SetContainerRelativePosition(0.25f);
  EXPECT_FLOAT_EQ(scroll->ContainerRelativePosition(), 0.25f);
}

TEST_F(TextScrollTest, ADragMovesTheTextWithTheFingerInsideItsEnds) {
  MakeScroll(6);
  Drag({0.5f, 0.5f}, false);
  EXPECT_NEAR(Y(), -1, 1e-4f);
  Touch(engine::TouchPhase::Ended, 1);
}

TEST_F(TextScrollTest, PullingPastTheTopGoesAtHalfSpeedNeverPastTheCentreAndEasesBack) {
  TextScroll* scroll = MakeScroll(6);
  scroll->MoveContainer({0, -0.4f, 0});  // the top was at the edge: full step
  EXPECT_NEAR(Top(), 0.6f, 1e-5f);
  scroll->MoveContainer({0, -0.4f, 0});  // now inside the window: half
  EXPECT_NEAR(Top(), 0.4f, 1e-5f);
  scroll->MoveContainer({0, -1.0f, 0});  // would cross the centre line: refused
  EXPECT_NEAR(Top(), 0.4f, 1e-5f);

  // Let go: the top eases back to the window's top by a fifth of a second's share a frame.
  const float before = Y();
  app.Step();
  EXPECT_NEAR(Y(), before + (-2 - before) * 5 * kDt, 1e-4f);
  EXPECT_EQ(scroll->Glide(), (Vector3{0, 0, 0}));
  app.Step(120);
  EXPECT_NEAR(Top(), kWindow / 2, 1e-3f);
}

TEST_F(TextScrollTest, AFlickKeepsGlidingAfterTheReleaseSlowerEveryFrame) {
  TextScroll* scroll = MakeScroll(12);
  Drag({0.2f, 0.2f, 0.2f});
  const float released = Y();
  std::vector<float> steps;
  float last = released;
  for (int i = 0; i < 10; ++i) {
    app.Step();
    steps.push_back(Y() - last);
    last = Y();
  }
  EXPECT_GT(Y(), released + 0.5f) << "no glide";
  for (size_t i = 1; i < steps.size(); ++i) {
    EXPECT_GT(steps[i], 0) << i;
    EXPECT_NEAR(steps[i], steps[i - 1] * (1 - 5 * kDt), 1e-4f) << i;
  }
  scroll->KineticStop();
  const float stopped = Y();
  app.Step(5);
  EXPECT_FLOAT_EQ(Y(), stopped);
}

TEST_F(TextScrollTest, TheAutomaticScrollClimbsItsSpeedAFrameAndReportsTheEndOnce) {
  TextScroll* scroll = MakeScroll(6);
  scroll->_velocity = 0.05f;
  scroll->AutoScroll = true;
  app.Step(10);
  EXPECT_NEAR(Y(), -2 + 10 * 0.05f, 1e-4f);
  EXPECT_EQ(completed, 0);

  app.Step(100);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(scroll->AutoScroll);
  app.Step(120);
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(Bottom(), -kWindow / 2, 1e-3f);
}

TEST_F(TextScrollTest, ATouchStopsTheAutomaticScrollForGoodAndNoEndIsReported) {
  TextScroll* scroll = MakeScroll(6);
  scroll->_velocity = 0.05f;
  scroll->AutoScroll = true;
  app.Step(10);
  Touch(engine::TouchPhase::Began, 0);
  Touch(engine::TouchPhase::Ended, 0);
  EXPECT_FALSE(scroll->AutoScroll);
  const float y = Y();
  app.Step(200);
  EXPECT_FLOAT_EQ(Y(), y);
  EXPECT_EQ(completed, 0);
}

TEST_F(TextScrollTest, TheMasksSitOnTheWindowsEdgesReachingAwayFromIt) {
  auto* go = engine::GameObject::Create("Scroll");
  auto* top = engine::GameObject::Create("Top", go->transform())->AddComponent<Tarnwick::UI::Mask>();
  auto* bottom = engine::GameObject::Create("Bottom", go->transform())->AddComponent<Tarnwick::UI::Mask>();
  go->SetActive(false);  // fields first, then the creation, as a template does
  auto* scroll = go->AddComponent<TextScroll>();
  scroll->_size = {4, kWindow};
  scroll->_topMask = top;
  scroll->_bottomMask = bottom;
  go->SetActive(true);
  EXPECT_EQ(top->LocalPosition(), (Vector3{0, 1, 0.5f}));
  EXPECT_EQ(bottom->LocalPosition(), (Vector3{0, -1, 0.5f}));
  EXPECT_EQ(top->MeshSize(), (Vector2{4, 8}));
  EXPECT_EQ(top->Anchor, Tarnwick::Anchor::LowerCenter);
  EXPECT_EQ(bottom->Anchor, Tarnwick::Anchor::UpperCenter);
}

TEST_F(TextScrollTest, TheBlockIsSizedToItsDrawingPlusAScreenAboveAndBelowAndHidesWhole) {
  TextScroll* scroll = MakeScroll(1);
  auto* patch = engine::GameObject::Create("Patch", container->transform());
  patch->transform()->SetLocalPosition({0, -1, 0});
  patch->AddComponent<engine::MeshFilter>();
  patch->AddComponent<engine::MeshRenderer>();
  patch->AddComponent<engine::BoxCollider>();
  auto* mask = patch->AddComponent<Tarnwick::UI::Mask>();
  mask->SetMeshSize({3, 1});
  scroll->CalculateContainerSize();
  // From the block's origin down to the patch's bottom edge, plus 10 units twice.
  EXPECT_NEAR(container->_size.x, 3, 1e-4f);
  EXPECT_NEAR(container->_size.y, 1.5f - 0 + 20, 1e-3f);

  scroll->ShowContent(false);
  EXPECT_FALSE(patch->GetComponent<engine::Renderer>()->enabled());
  EXPECT_FALSE(mask->Collider()->enabled());
  scroll->ShowContent(true);
  EXPECT_TRUE(patch->GetComponent<engine::Renderer>()->enabled());
  EXPECT_TRUE(mask->Collider()->enabled());
}

}  // namespace
