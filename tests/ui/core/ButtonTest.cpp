/*
 * Checks how a press travels from a button to its enclosing control and which events come out of
 * it, in what order. Scripted touches in world units drive the input, a recorder writes each event
 * as a word pair such as "button Down", and the tests compare the whole log. For a normal tap the
 * button logs Down, Click, Up and Release, and an enclosing list logs its own events after the
 * button's at each stage. Handlers on static events capture test locals, so those tests clear them
 * before returning.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "TouchScript.h"
#include "ui/core/InputManager.h"

namespace {

using Tarnwick::UI::Button;
using Tarnwick::UI::InputManager;
using Tarnwick::UI::Core::Control;
using ui_test::MakeBox;
using ui_test::MakeUiCamera;
using ui_test::Words;

// An enclosing control, as a list would be.
class ListControl : public Control {};

// Each test calls MakeList or MakeButton itself; until then list and button are null.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeUiCamera("UICamera"); }
  // A list over a wide area with a button inside it.
  void MakeList(bool registerFromChildren) {
    list = MakeBox<ListControl>("List", {0, 0, 1}, {5, 5});
    // Decides whether a press on the button also presses the list around it.
    list->_registerPressFromChildren = registerFromChildren;
    button = MakeBox("Button", {0, 0, 0}, {1, 1}, list->transform());
    rec.Watch(list, "list");
    rec.Watch(button, "button");
    app.Step();
  }
  void MakeButton() {
    button = MakeBox("Button", {0, 0, 0});
    rec.Watch(button, "button");
    app.Step();
  }

  testing_support::HeadlessApp app;
  ui_test::TouchScript script{app};
  ui_test::Recorder rec;
  ListControl* list = nullptr;
  Button* button = nullptr;
};

TEST_F(ButtonTest, ButtonInsideAListThatIgnoresChildPresses) {
  MakeList(false);
  script.Begin(0, 0);
  EXPECT_TRUE(button->IsPressed);
  EXPECT_FALSE(list->IsPressed);
  // A move of 0.2 stays within the button's drag offset of 0.5, so the click still comes.
  script.Move(0.2f, 0);
  EXPECT_EQ(list->Touch().Phase(), Tarnwick::UI::InputTouch::Moved) << "the list still gets the touch";
  script.End(0.2f, 0);
  // The list is not pressed, but as an interactive control it still hears the release.
  EXPECT_EQ(rec.log, (Words{"button Down", "button Click", "button Up", "button Release", "list Release"}));
}

TEST_F(ButtonTest, ButtonInsideAListThatRegistersChildPresses) {
  MakeList(true);
  script.Begin(0, 0);
  EXPECT_TRUE(button->IsPressed);
  EXPECT_TRUE(list->IsPressed);
  script.End(0, 0);
  EXPECT_EQ(rec.log, (Words{"button Down", "list Down", "button Click", "button Up", "button Release",
                            "list Up", "list Release"}));
}

// The list is pressed as well, yet the static event names the button alone.
TEST_F(ButtonTest, StaticDownOnlyForTheDirectlyPressedControl) {
  MakeList(true);
  std::vector<Control*> downs;
  Control::StaticDown.Add([&](Control* c) { downs.push_back(c); });
  script.Tap(0, 0);
  EXPECT_EQ(downs, (std::vector<Control*>{button}));
  // The handler holds a reference to downs, which dies with this test, while the event is static
  // and lives on.
  Control::StaticDown.Clear();
}

TEST_F(ButtonTest, FingerDragBeyondTheOffsetIsNoClick) {
  MakeButton();
  // Offsets are in world units; the button's default offset is 0.5.
  struct Case {
    float dx;
    bool clicks;
  } cases[] = {{0.3f, true}, {0.49f, true}, {0.51f, false}, {-0.6f, false}};
  // The same button serves every case, so a drag flag left over from one case would spoil the
  // next. The cases bracket the limit: 0.49 clicks, 0.51 does not, and -0.6 shows that the
  // distance counts in both directions.
  for (auto c : cases) {
    rec.log.clear();
    script.Begin(0, 0);
    script.Move(c.dx, 0);
    script.Move(0, 0);  // coming back does not undo the drag
    script.End(0, 0);
    bool clicked = std::find(rec.log.begin(), rec.log.end(), "button Click") != rec.log.end();
    EXPECT_EQ(clicked, c.clicks) << "drag " << c.dx;
    EXPECT_FALSE(button->IsTouchDragged()) << "flags clear at the release";
  }
  rec.log.clear();
  script.Begin(0, 0);
  // The limit holds for y as well: 0.6 exceeds 0.5, so Click is absent while Up and Release still
  // come.
  script.Move(0, 0.6f);
  script.End(0, 0);
  EXPECT_EQ(rec.log, (Words{"button Down", "button Up", "button Release"})) << "vertical drag";
}

TEST_F(ButtonTest, ButtonMovedUnderAStillFingerIsNoClick) {
  MakeButton();
  script.Begin(0, 0);
  button->transform()->SetPosition({0.6f, 0, 0});  // as a scrolling list would move it
  // The finger stays put; this frame lets the control notice that it has itself moved 0.6 away,
  // beyond the 0.5 limit. That is reported by IsMoved, separately from a finger drag, and drops
  // the click just the same.
  script.Step();
  EXPECT_TRUE(button->IsMoved());
  EXPECT_FALSE(button->IsTouchDragged());
  script.End(0, 0);
  EXPECT_EQ(rec.log, (Words{"button Down", "button Up", "button Release"}));
}

// A button that is not interactive logs nothing, not even Release, and the list takes the press.
// Compare the disabled button in the next test, whose Release still runs.
TEST_F(ButtonTest, NonInteractiveButtonStillPassesThePressUp) {
  MakeList(true);
  button->Interactively = false;
  script.Tap(0, 0);
  EXPECT_EQ(rec.log, (Words{"list Down", "list Up", "list Release"}));
}

TEST_F(ButtonTest, DisabledButtonIsNotPressedButItsReleaseStillRuns) {
  MakeButton();
  button->SetEnabled(false);
  script.Tap(0, 0);
  EXPECT_EQ(rec.log, (Words{"button Release"}));
}

TEST_F(ButtonTest, ClickOnceRunsAtTheFirstClickOnlyAndStaticClickComesLast) {
  MakeButton();
  std::vector<std::string> order;
  button->ClickOnce.Add([&] { order.push_back("once"); });
  button->Click.Add([&] { order.push_back("click"); });
  Button::StaticClick.Add([&](Button* b) { order.push_back(b == button ? "static" : "static?"); });
  script.Tap(0, 0);
  script.Tap(0, 0);
  // ClickOnce runs ahead of Click and is gone by the second tap, while the static event closes
  // each tap.
  EXPECT_EQ(order, (Words{"once", "click", "static", "click", "static"}));
  EXPECT_TRUE(button->HasClickHandler());
  Button::StaticClick.Clear();
}

TEST_F(ButtonTest, ClickThatOpensAPopupCancelsTheReleasingButton) {
  MakeButton();
  // A popup opening start makes the input manager cancel its pressed control.
  button->Click.Add([] { InputManager::Instance()->CancelCurrentControl(); });
  script.Tap(0, 0);
  // Cancel takes the place of Up because the press ends inside the click handler. Release still
  // follows, since it belongs to the touch and not to the press.
  EXPECT_EQ(rec.log, (Words{"button Down", "button Click", "button Cancel", "button Release"}));
  EXPECT_FALSE(button->IsPressed);
}

// The exception is logged and does not escape the frame, and the pressed state is cleared for both
// the button and its list. If either stayed pressed, the next touch could not start with a fresh
// Down.
TEST_F(ButtonTest, FailingClickHandlerDoesNotLeaveTheButtonOrItsListPressed) {
  MakeList(true);
  testing_support::LogCapture log;
  button->Click.Add([] { throw std::runtime_error("boom"); });
  script.Tap(0, 0);
  EXPECT_TRUE(log.Has("boom"));
  EXPECT_FALSE(button->IsPressed);
  EXPECT_FALSE(list->IsPressed);
  // Drops the first tap's events so that front() is the start of the second tap. The handler is
  // still attached and throws again.
  rec.log.clear();
  script.Tap(0, 0);
  EXPECT_EQ(rec.log.front(), "button Down") << "the next tap presses it again";
}

TEST_F(ButtonTest, ControlTakenOutOfItsHierarchyCancelsTheEnclosingControl) {
  MakeList(true);
  script.Begin(0, 0);
  button->transform()->SetParent(nullptr);
  // The next touch update is where the list is found to be no longer above the pressed button. It
  // receives Cancel instead of Up, and the button itself logs nothing further.
  script.Move(0.1f, 0);
  EXPECT_FALSE(list->IsPressed);
  EXPECT_EQ(rec.log, (Words{"button Down", "list Down", "list Cancel"}));
}

TEST_F(ButtonTest, TouchPositionIsInWorldUnitsThroughTheControlsCamera) {
  MakeButton();
  script.Begin(0.3f, -0.2f);
  EXPECT_NEAR(button->TouchPosition().x, 0.3f, 1e-4);
  EXPECT_NEAR(button->TouchPosition().y, -0.2f, 1e-4);
  EXPECT_NEAR(button->TouchDownPosition().x, 0.3f, 1e-4);
  // The position goes on following the finger far outside the button's box.
  script.Move(1.5f, -2);
  EXPECT_NEAR(button->TouchPosition().x, 1.5f, 1e-4);
  EXPECT_NEAR(button->TouchPosition().y, -2, 1e-4);
  EXPECT_EQ(button->Collider(), button->GetComponent<engine::BoxCollider>());
}

TEST_F(ButtonTest, SetVisibleSwitchesTheObject) {
  MakeButton();
  button->Hide();
  EXPECT_FALSE(button->gameObject()->activeSelf());
  button->Show();
  EXPECT_TRUE(button->gameObject()->activeSelf());
  Button::ActiveComponents(nullptr, true);  // an absent node is ignored
}

}  // namespace
