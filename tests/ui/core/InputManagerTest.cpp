#include <gtest/gtest.h>

#include "TouchScript.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "ui/core/InputManager.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"

namespace {

using Tarnwick::UI::Button;
using Tarnwick::UI::InputManager;
using Tarnwick::UI::InputTouch;
using ui_test::MakeBox;
using ui_test::MakeUiCamera;
using ui_test::Words;

class InputManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeUiCamera("UICamera");
    button = MakeBox("Button", {0, 0, 0});
    rec.Watch(button, "button");
    app.Step();
  }
  InputManager* manager() { return InputManager::Instance(); }

  testing_support::HeadlessApp app;
  ui_test::TouchScript script{app};
  ui_test::Recorder rec;
  Button* button = nullptr;
};

TEST_F(InputManagerTest, TheManagerExistsAfterTheFirstSceneAndSurvives) {
  auto* m = engine::FindObjectOfType<InputManager>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m, InputManager::Instance());
  EXPECT_EQ(m->gameObject()->name(), "InputManager");
}

TEST_F(InputManagerTest, TapClicks) {
  script.Begin(0, 0);
  EXPECT_TRUE(button->IsPressed);
  EXPECT_EQ(manager()->PressedControl(), button);
  script.End(0.1f, 0);
  EXPECT_EQ(rec.log, (Words{"button Down", "button Click", "button Up", "button Release"}));
  EXPECT_FALSE(manager()->HasControl());
}

TEST_F(InputManagerTest, FingerMovedOffTheButtonKeepsFeedingItAndReleasesWithoutClick) {
  script.Begin(0, 0);
  script.Move(2, 0);
  EXPECT_NEAR(button->Touch().Position().x, ui_test::ScreenOf(2, 0).x, 1e-3);
  EXPECT_EQ(button->Touch().Phase(), InputTouch::Moved);
  script.Step();  // held still: touch 0 is stationary, still fed to the button
  EXPECT_EQ(button->Touch().Phase(), InputTouch::Stationary);
  script.End(2.5f, 0);
  EXPECT_EQ(button->Touch().Phase(), InputTouch::Ended);
  EXPECT_NEAR(button->Touch().Position().x, ui_test::ScreenOf(2.5f, 0).x, 1e-3);
  EXPECT_EQ(rec.log, (Words{"button Down", "button Up", "button Release"}));
}

TEST_F(InputManagerTest, TouchBeganOnEmptySpacePressesNothing) {
  script.Begin(2, 2);
  script.Move(0, 0);
  script.End(0, 0);
  EXPECT_TRUE(rec.log.empty());
}

TEST_F(InputManagerTest, SecondFingerIsIgnoredAndPressesNothingAfterwards) {
  script.Begin(0, 0, 1);
  script.Begin(0, 0, 2);
  script.Step();
  script.End(0, 0, 1);
  EXPECT_EQ(rec.log, (Words{"button Down", "button Click", "button Up", "button Release"}));
  rec.log.clear();
  script.Step();  // finger 2 is touch 0 now, but it did not begin as touch 0
  script.End(0, 0, 2);
  EXPECT_TRUE(rec.log.empty());
}

TEST_F(InputManagerTest, CanceledTouchKeepsTheControlUntilTheNextTouchBegins) {
  auto* other = MakeBox("Other", {2, 0, 0});
  rec.Watch(other, "other");
  script.Step();
  script.Begin(0, 0);
  script.Cancel(0, 0);
  EXPECT_TRUE(button->IsPressed);
  EXPECT_EQ(manager()->PressedControl(), button);
  script.Step();
  script.Begin(2, 0);
  EXPECT_EQ(rec.log, (Words{"button Down", "button Click", "button Up", "button Release", "other Down"}));
}

TEST_F(InputManagerTest, NewTouchOnTheStillPressedControlDoesNotPressItAgain) {
  script.Begin(0, 0);
  script.Cancel(0, 0);
  script.Step();
  script.Begin(0, 0);
  EXPECT_EQ(rec.log, (Words{"button Down"}));
  script.End(0, 0);
  EXPECT_EQ(rec.log, (Words{"button Down", "button Click", "button Up", "button Release"}));
}

TEST_F(InputManagerTest, SwitchingInputOffCancelsThePressedControl) {
  script.Begin(0, 0);
  manager()->SetIsInputEnabled(false);
  EXPECT_FALSE(button->IsPressed);
  EXPECT_FALSE(manager()->HasControl());
  script.End(0, 0);
  EXPECT_EQ(rec.log, (Words{"button Down", "button Cancel"}));
  script.Tap(0, 0);
  EXPECT_EQ(rec.log.size(), 2u) << "no touch reaches a control while input is off";
  manager()->SetIsInputEnabled(true);
  script.Tap(0, 0);
  EXPECT_EQ(rec.log.back(), "button Release");
}

TEST_F(InputManagerTest, ViewTransitionsCancelTheHeldButton) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    bool cancels;
  } cases[] = {
      {"popup opens", [] { Tarnwick::UI::BasePopup::OpenStart.Raise(nullptr); }, true},
      {"popup closes", [] { Tarnwick::UI::BasePopup::CloseStart.Raise(nullptr); }, true},
      {"page closes", [] { Tarnwick::UI::BasePage::CloseStart.Raise(nullptr); }, true},
      {"page opens", [] { Tarnwick::UI::BasePage::OpenStart.Raise(nullptr); }, false},
      {"message box opens", [] { Tarnwick::UI::BaseMessageBox::OpenStart.Raise(nullptr); }, false},
  };
  for (auto& c : cases) {
    rec.log.clear();
    script.Begin(0, 0);
    c.raise();
    script.End(0, 0);
    bool cancelled = std::find(rec.log.begin(), rec.log.end(), "button Cancel") != rec.log.end();
    bool clicked = std::find(rec.log.begin(), rec.log.end(), "button Click") != rec.log.end();
    EXPECT_EQ(cancelled, c.cancels) << c.name;
    EXPECT_EQ(clicked, !c.cancels) << c.name;
    script.Step();
  }
}

TEST_F(InputManagerTest, MultiTouchPumpPressesAndReleasesATap) {
  manager()->SetUseMultiTouch(true);
  script.Begin(0, 0);
  EXPECT_TRUE(button->IsPressed);
  script.End(0, 0);
  EXPECT_EQ(rec.log, (Words{"button Down", "button Click", "button Up", "button Release"}));
}

TEST_F(InputManagerTest, FocusChangeReleasesTheHeldButtonWhichClicks) {
  script.Begin(0, 0);
  engine::Application::SetFocused(false);
  script.Step();
  EXPECT_EQ(rec.log, (Words{"button Down", "button Click", "button Up", "button Release"}));
  EXPECT_FALSE(manager()->HasControl());
  engine::Application::SetFocused(true);
  script.End(0, 0);
  EXPECT_EQ(rec.log.size(), 4u);
}

TEST_F(InputManagerTest, MouseIsFinger9999WithStationaryAndMovedSamples) {
  script.MouseDown(0, 0);
  EXPECT_EQ(manager()->PressedControlTouch().FingerId(), InputManager::MousePointerFingerId);
  script.Step();
  EXPECT_EQ(button->Touch().Phase(), InputTouch::Stationary);
  EXPECT_EQ(button->Touch().DeltaPosition(), engine::Vector2());
  script.MouseMove(0.25f, 0);
  EXPECT_EQ(button->Touch().Phase(), InputTouch::Moved);
  // From the press to the pointer: press minus current.
  EXPECT_NEAR(button->Touch().DeltaPosition().x, -24, 1e-3);
  EXPECT_GT(button->Touch().DeltaTime(), 0);
  script.MouseUp(0.25f, 0);
  EXPECT_EQ(button->Touch().Phase(), InputTouch::Ended);
  EXPECT_EQ(rec.log, (Words{"button Down", "button Click", "button Up", "button Release"}));
}

TEST_F(InputManagerTest, EventsOfThePump) {
  int detected = 0, updated = 0, unpressed = 0;
  std::vector<Tarnwick::UI::Core::Control*> touched;
  InputManager::InputDetected.Add([&] { ++detected; });
  InputManager::InputUpdated.Add([&] { ++updated; });
  InputManager::ControlUnpressed.Add([&] { ++unpressed; });
  InputManager::ControlTouched.Add([&](Tarnwick::UI::Core::Control* c) { touched.push_back(c); });
  script.Begin(0, 0);
  script.Move(3, 0);  // off the button: no ControlTouched this frame
  script.End(3, 0);
  script.Step();  // no sample
  EXPECT_EQ(detected, 3);
  EXPECT_EQ(updated, 4);
  EXPECT_EQ(unpressed, 1);
  EXPECT_EQ(touched, (std::vector<Tarnwick::UI::Core::Control*>{button}));
  manager()->SetIsInputEnabled(false);
  script.Step();
  EXPECT_EQ(updated, 4);
  InputManager::InputDetected.Clear();
  InputManager::InputUpdated.Clear();
  InputManager::ControlUnpressed.Clear();
  InputManager::ControlTouched.Clear();
}

TEST_F(InputManagerTest, DestroyedPressedControlGetsNothingMore) {
  script.Begin(0, 0);
  engine::DestroyImmediate(button->gameObject());
  button = nullptr;
  script.End(0, 0);
  EXPECT_EQ(rec.log, (Words{"button Down"}));
  EXPECT_FALSE(manager()->HasControl());
}

TEST(InputTime, FrozenTimeUsesRealTimeCappedAtOneFifteenth) {
  testing_support::HeadlessApp app;
  app.Step(2);
  auto& t = InputManager::GetInputTime();
  EXPECT_NEAR(t.DeltaTime(), 1 / 60.0f, 1e-4) << "real frame length at time scale 1";
  engine::Time::SetTimeScale(0.5f);
  app.Step();
  EXPECT_NEAR(t.DeltaTime(), 1 / 60.0f, 1e-4);
  engine::Time::SetTimeScale(0);
  app.Step();
  EXPECT_NEAR(t.DeltaTime(), 1 / 60.0f, 1e-4);
  t.Update();  // no real time passed since the last step
  EXPECT_NEAR(t.DeltaTime(), 0, 1e-4);
  engine::Time::SetTimeScale(1);
}

TEST(InputTouch, FromAnEngineTouchDropsTheDelta) {
  engine::Touch t{3, {10, 20}, {5, 5}, engine::TouchPhase::Moved};
  InputTouch s(t);
  EXPECT_EQ(s.Phase(), InputTouch::Moved);
  EXPECT_EQ(s.FingerId(), 3);
  EXPECT_EQ(s.DeltaPosition(), engine::Vector2());
  EXPECT_EQ(s.DeltaTime(), 0);
  EXPECT_EQ(InputTouch(3, 9999, {1, 2}, {0, -1}, 0.5f).ToString(), "3, 9999, (1, 2), (0, -1), 0.5");
}

}  // namespace
