/*
 * Follows the language popup's opening and closing animations through simulated time, at 60 frames
 * a second. The tests open or close the popup through static calls, advance some frames and read
 * the container's scale, the popup's position and two counters fed by the completion events.
 * Position tells a shown popup, at x and y 0, from a parked one, at 1000. A bare popup at the end
 * covers the path without animation.
 */
#include <algorithm>

#include "ScreensFixture.h"
#include "engine/Input.h"
#include "engine/tween/Ease.h"

using Tarnwick::UI::BasePopup;
using Tarnwick::UI::PopupManager;

namespace {

// A popup whose template forgot its content container.
class BarePopup : public Tarnwick::UI::Popup {};

class PopupAnimationTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    popup = LoadLanguagePopup();
    ASSERT_NE(popup, nullptr);
    container = popup->Container();
    ASSERT_NE(container, nullptr);
    // Both handlers capture the fixture and count for any popup, so TearDown clears them before
    // the counters go away.
    BasePopup::OpenComplete.Add([this](BasePopup*) { ++openCompletes; });
    BasePopup::CloseComplete.Add([this](BasePopup*) { ++closeCompletes; });
  }
  void TearDown() override {
    BasePopup::OpenComplete.Clear();
    BasePopup::CloseComplete.Clear();
    ScreensTest::TearDown();
  }
  float ScaleX() const { return container->localScale().x; }
  // Steps frame by frame, noting the container's largest scale on the way.
  float MaxScaleOver(float seconds) {
    float most = ScaleX();
    // Adding 0.5 rounds to the nearest frame: 0.2 s is 12 frames and 0.1 s is 6, even when the
    // float product falls just below the whole number. The starting scale counts as well, so the
    // result is never below it.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      app.Step();
      most = std::max(most, ScaleX());
    }
    return most;
  }
  // The key is down for one frame and up for the next, so press and release are each seen; two
  // frames of animation time pass as well.
  void PressEscape() {
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    app.Step();
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    app.Step();
  }

  LanguagePopup* popup = nullptr;
  engine::Transform* container = nullptr;
  int openCompletes = 0, closeCompletes = 0;
};

TEST_F(PopupAnimationTest, OpenMovesThePopupInAndPopsTheContainerFromZeroWithAnOvershoot) {
  const float z = popup->transform()->position().z;
  ASSERT_EQ(popup->transform()->position().x, 1000);  // parked after loading

  PopupManager::Open<LanguagePopup>();
  EXPECT_EQ(popup->transform()->position(), engine::Vector3(0, 0, z));
  EXPECT_EQ(container->localScale(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(popup->State, ViewState::Close);  // still animating

  Seconds(0.15f);
  // 0.15 s is 9 frames, compared with the ease at half its way, which puts the whole opening at
  // 0.3 s. The tolerance leaves room for a small shift in time.
  EXPECT_NEAR(ScaleX(), engine::Evaluate(engine::Ease::OutBack, 0.5f), 0.08f);
  EXPECT_EQ(openCompletes, 0);
  // The out-back ease passes 1 before it settles there.
  EXPECT_GT(MaxScaleOver(0.2f), 1.02f);
  EXPECT_FLOAT_EQ(ScaleX(), 1);
  EXPECT_EQ(openCompletes, 1);
  EXPECT_TRUE(BasePopup::IsOpen<LanguagePopup>());
}

TEST_F(PopupAnimationTest, CloseShrinksTheContainerThenParksThePopupWithItsScaleBackAtOne) {
  const float z = popup->transform()->position().z;
  PopupManager::Open<LanguagePopup>();
  Seconds(0.4f);
  ASSERT_TRUE(BasePopup::IsOpen<LanguagePopup>());

  BasePopup::CloseLast();
  // The in-back ease first swells a little, then shrinks to nothing.
  EXPECT_GT(MaxScaleOver(0.1f), 1.0f);
  Seconds(0.15f);
  EXPECT_LT(ScaleX(), 0.8f);
  // By now 0.25 s of the closing have run, 15 frames; the 6 frames that follow carry it past its
  // end, and only then may the popup be moved away and switched off.
  EXPECT_EQ(popup->transform()->position(), engine::Vector3(0, 0, z));  // not parked yet
  EXPECT_EQ(closeCompletes, 0);

  Seconds(0.1f);
  EXPECT_EQ(closeCompletes, 1);
  EXPECT_EQ(popup->transform()->position(), engine::Vector3(1000, 1000, z));
  EXPECT_EQ(container->localScale(), engine::Vector3(1, 1, 1));
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_TRUE(BasePopup::IsStackEmpty());

  // Opened again it starts from nothing once more and ends whole.
  PopupManager::Open<LanguagePopup>();
  EXPECT_EQ(ScaleX(), 0);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(ScaleX(), 1);
  EXPECT_EQ(openCompletes, 2);
}

TEST_F(PopupAnimationTest, TheBackKeyClosesThePopupAndReportsItOnce) {
  PopupManager::Open<LanguagePopup>();
  Seconds(0.4f);
  PressEscape();
  Seconds(0.4f);
  EXPECT_TRUE(BasePopup::IsStackEmpty());
  EXPECT_EQ(closeCompletes, 1);
  EXPECT_EQ(analytics->Count("back_pressed", "LanguagePopup"), 1);
  // The total is checked too, so opening and closing must send no analytics of their own.
  EXPECT_EQ(analytics->sent.size(), 1u);
}

TEST_F(PopupAnimationTest, ABackPressThatTheStackRefusesIsStillReported) {
  PopupManager::Open<LanguagePopup>();
  Seconds(0.4f);
  popup->CanClose = false;
  PressEscape();
  Seconds(0.4f);
  EXPECT_TRUE(BasePopup::IsOpen<LanguagePopup>());
  EXPECT_EQ(analytics->Count("back_pressed", "LanguagePopup"), 1);
}

TEST_F(PopupAnimationTest, AClosingDuringTheOpeningFinishesTheOpeningFirstAndEndsParked) {
  PopupManager::Open<LanguagePopup>();
  // Six frames in, the opening is still under way, so CloseAll meets a running animation.
  Seconds(0.1f);
  bool allClosed = false;
  BasePopup::CloseAll([&] { allClosed = true; });
  // The opening's completion is not lost: the stack sees it before the close starts.
  EXPECT_EQ(openCompletes, 1);
  Seconds(0.4f);
  EXPECT_TRUE(allClosed);
  EXPECT_EQ(closeCompletes, 1);
  EXPECT_EQ(popup->transform()->position().x, 1000);
  EXPECT_EQ(container->localScale(), engine::Vector3(1, 1, 1));
  EXPECT_FALSE(BasePopup::IsOpen<LanguagePopup>());

  // Nothing is left half-done: the next opening runs normally.
  PopupManager::Open<LanguagePopup>();
  Seconds(0.4f);
  EXPECT_TRUE(BasePopup::IsOpen<LanguagePopup>());
  EXPECT_FLOAT_EQ(ScaleX(), 1);
}

TEST_F(PopupAnimationTest, APopupWithoutAContainerOpensAndClosesAtOnce) {
  auto* go = engine::GameObject::Create("Bare");
  auto* bare = go->AddComponent<BarePopup>();
  BasePopup::Registration(bare);
  go->SetActive(false);

  PopupManager::Open<BarePopup>();
  // No frame has run since Open, so without a container both the opening and the later closing
  // must complete inside their calls.
  EXPECT_TRUE(BasePopup::IsOpen<BarePopup>());
  EXPECT_TRUE(log.Has("[Popup] Bare has no content container"));
  BasePopup::CloseLast();
  EXPECT_TRUE(BasePopup::IsStackEmpty());
  EXPECT_EQ(go->transform()->position().x, 1000);
}

}  // namespace
