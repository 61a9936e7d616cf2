// The paid revival and the pause popup opened from their templates through the popup
// stack, with no level behind them: the price and its colours, paying once, the countdown
// and the back key ending the run once, coming back from a popup above, and the pause
// popup's buttons.
#include <string>
#include <vector>

#include "../messages/EngineModules.h"
#include "../views/ScreensFixture.h"
#include "core/PlayerData.h"
#include "core/RemoteData.h"
#include "engine/Input.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/RevivalsController.h"
#include "gameplay/run/TemporarySaver.h"
#include "gameplay/run/Tutorial.h"
#include "screens/endgame/EndGamePopup.h"
#include "screens/run/GameOverPopup.h"
#include "screens/run/PausePopup.h"
#include "text/catalogue/Texts.h"
#include "ui/views/BaseMessageBox.h"

using Tarnwick::UI::BasePopup;
using Tarnwick::UI::PopupManager;
using Tarnwick::UI::Type;

namespace {

// The three popups are loaded once per test and the same instances are then opened and closed as
// often as the test needs. What happened is read from the popups' own fields, from `opened`, which
// records each popup as it starts to open, and from the analytics and log doubles of the base
// fixture.
class RunPopupsTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // The pause popup hides two buttons during the tutorial, so the tutorial counts as over unless
    // a test says otherwise.
    Tutorial::SetIsOver(true);
    RevivalsController::IsDebugMod = false;
    RevivalsController::ResetRevivals();
    TemporarySaver::Instance().LevelIndex = 4;
    EndGamePopup::ResetCallsForTests();
    // A reference to shared hooks: the assignments below change them for the whole process, until
    // TearDown resets them.
    auto& out = EndGamePopup::Out();
    // The end-of-level popup only has to open here.
    out.showInterstitial = [] {};
    out.queueOffer = [](PushWindowsManager::PopupType) {};
    out.unlockCharacter = [](int) {};
    out.milestone = [] {};
    out.increaseQuest = [](QuestType, int) {};
    out.rateUsLevelFinished = [] {};
    // Each load is run to its end here, so that the Get calls below find the popups.
    RunToEnd(BasePopup::Load<GameOverPopup>());
    RunToEnd(BasePopup::Load<PausePopup>());
    RunToEnd(BasePopup::Load<EndGamePopup>());
    LoadLanguagePopup();
    gameOver = BasePopup::Get<GameOverPopup>();
    pause = BasePopup::Get<PausePopup>();
    ASSERT_NE(gameOver, nullptr);
    ASSERT_NE(pause, nullptr);
    // The subscription holds `this`, so it must not outlive the fixture.
    openSub = BasePopup::OpenStart.Add([this](BasePopup* p) { opened.push_back(Type::Of(*p).Name()); });
  }
  void TearDown() override {
    // Removed before anything is closed, so nothing more is recorded and the static event keeps no
    // pointer to this fixture.
    BasePopup::OpenStart.Remove(openSub);
    Tarnwick::UI::BaseMessageBox::CloseAll(nullptr);
    BasePopup::CloseAll(nullptr);
    app.Step(60);
    EndGamePopup::ResetCallsForTests();
    RevivalsController::IsDebugMod = false;
    ScreensTest::TearDown();
  }

  // Press and release each get a frame of their own, so a second call counts as a new press. A
  // call therefore also moves the game on by two frames, which matters while a popup is opening or
  // closing.
  void PressBack() {
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    app.Step();
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    app.Step();
  }
  // Counts the openings since SetUp, not the popups open now, so a popup that opened twice and
  // closed again still shows as 2.
  int Opened(const std::string& name) const {
    int n = 0;
    for (const auto& o : opened) n += o == name;
    return n;
  }
  int Sent(const std::string& event, const std::string& window = "") const {
    return analytics->Count(event, window);
  }
  // A button without a sliced sprite gives "?", which makes the comparison fail with a readable
  // value instead of dereferencing null.
  std::string PayButtonSprite() const {
    auto* s = gameOver->_rebornForCoinsButton->SlicedSprite();
    return s ? s->spriteName() : "?";
  }
  std::string PriceText() const { return gameOver->_rebornCostText->Value(); }

  GameOverPopup* gameOver = nullptr;
  PausePopup* pause = nullptr;
  std::vector<std::string> opened;
  engine::Subscription openSub;
};

// --- the paid revival ------------------------------------------------------------

TEST_F(RunPopupsTest, ThePriceAndItsColourFollowTheBalanceTheRevivalsAndTheDebugSwitch) {
  // `revivals` is the controller's count when the popup opens. `price` is the stored cost and
  // `text` the one shown; they differ under the debug switch, where the cost stays 300 but the
  // button says 0.
  struct Case {
    int coins, revivals;
    bool debug;
    int price;
    const char* colour;
    const char* text;
  };
  const Case table[] = {
      // A balance equal to the price is not enough.
      {300, 1, false, 300, "Red", "300 <q=Coin>"},
      {301, 1, false, 300, "Yellow", "300 <q=Coin>"},
      // Each paid revival of the run raises the next price by the increase factor.
      {400, 2, false, 400, "Red", "400 <q=Coin>"},
      {401, 2, false, 400, "Yellow", "400 <q=Coin>"},
      // The debug switch revives for nothing.
      {0, 1, true, 300, "Yellow", "0 <q=Coin>"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins, revival " + std::to_string(c.revivals));
    // The balance, the count and the switch are all set before opening, because the popup works
    // out its price and colours as it opens.
    PlayerData::SetCoins(c.coins);
    RevivalsController::ResetRevivals();
    // Starts at 1 because a reset leaves the count at 1, not 0: a row with 2 revivals needs one
    // increment.
    for (int i = 1; i < c.revivals; ++i) RevivalsController::IncrementRevivals();
    RevivalsController::IsDebugMod = c.debug;
    PopupManager::Open<GameOverPopup>();
    Seconds(0.4f);
    EXPECT_EQ(gameOver->_rebornCost, c.price);
    EXPECT_EQ(PayButtonSprite(), std::string("Buttons/") + c.colour);
    EXPECT_EQ(gameOver->_lightRebornButtonSprite->spriteName(),
              std::string("Buttons/") + c.colour + "_light");
    EXPECT_EQ(PriceText(), c.text);
    // Closed fully before the next row, so that each row gets a fresh opening.
    BasePopup::CloseAll(nullptr);
    Seconds(0.4f);
  }
}

// 300 coins equal the first price, and the balance has to be above the price to pay.
TEST_F(RunPopupsTest, NotEnoughCoinsAsksForTheShopAndSpendsNothing) {
  PlayerData::SetCoins(300);
  PopupManager::Open<GameOverPopup>();
  Seconds(0.4f);
  gameOver->_rebornForCoinsButton->Click.Raise();
  EXPECT_EQ(PlayerData::Coins(), 300);
  EXPECT_EQ(Sent("coins_spent"), 0);
  // The shop is not in the game yet: the request is logged and the offer stays.
  EXPECT_TRUE(log.Has("ShopPopup is not in the game yet"));
  // The offer must neither close nor start to close, so that the player can still pay or give up
  // afterwards.
  EXPECT_TRUE(BasePopup::IsOpen<GameOverPopup>());
  EXPECT_FALSE(gameOver->IsLeaving());
}

// The first price is 300, so one payment leaves 700 of the 1000 coins and a second would leave
// 400.
TEST_F(RunPopupsTest, PayingTwiceSpendsOnceRestartsAtTheCheckpointAndTheCountdownNoLongerEndsTheRun) {
  PlayerData::SetCoins(1000);
  TemporarySaver::Instance().CheckpointPosition = {12, 1.2f, 0};
  std::vector<bool> restarts;
  // The lambda refers to a local vector while the event is static, so it is removed before the
  // test returns.
  auto sub = LevelManager::Restart.Add([&](bool fromCheckpoint) { restarts.push_back(fromCheckpoint); });
  PopupManager::Open<GameOverPopup>();
  Seconds(0.4f);
  gameOver->_rebornForCoinsButton->Click.Raise();
  gameOver->_rebornForCoinsButton->Click.Raise();
  PressBack();  // during the close: nothing either
  EXPECT_EQ(PlayerData::Coins(), 700);
  EXPECT_EQ(Sent("coins_spent"), 1);
  // One report for two taps and a key press together. The pause popup likewise sends one for each
  // way out, its buttons included.
  EXPECT_EQ(Sent("back_pressed", "GameOverPopup"), 1);
  Seconds(1.2f);  // the transition's midpoint has passed
  EXPECT_TRUE(BasePopup::IsStackEmpty());
  // The count stood at 1 before the payment; at 2 the next revival would cost 400.
  EXPECT_EQ(RevivalsController::CurrentRevivalCount(), 2);
  EXPECT_EQ(restarts, std::vector<bool>{true});
  // Longer than the whole ten-second countdown, so one left running by the payment would show
  // itself here.
  Seconds(11);
  EXPECT_EQ(Opened("EndGamePopup"), 0);
  LevelManager::Restart.Remove(sub);
}

TEST_F(RunPopupsTest, TheCountdownRunningOutOpensTheEndOfLevelPopupOnceInItsPlace) {
  PlayerData::SetCoins(1000);
  PopupManager::Open<GameOverPopup>();
  // 0.3 s for the opening, then 9.8 of the countdown's ten seconds: the ring should have about
  // 0.02 left, and the limits below leave room for frame timing. The next half second takes it
  // past the end.
  Seconds(0.3f + 9.8f);
  EXPECT_EQ(Opened("EndGamePopup"), 0);
  const float left = gameOver->_radialProgressBar->Value();
  EXPECT_GT(left, 0.0f);
  EXPECT_LT(left, 0.2f);
  Seconds(0.5f);
  EXPECT_EQ(Opened("EndGamePopup"), 1);
  PressBack();  // the end-of-level popup's own back, not a second give-up
  Seconds(1);
  EXPECT_EQ(Opened("EndGamePopup"), 1);
  EXPECT_EQ(PlayerData::Coins(), 1000);
  EXPECT_EQ(Sent("coins_spent"), 0);
  // The end-of-level popup replaces the offer and does not cover it; an offer left in the stack
  // would come back when the popup above closed.
  for (const Type& t : BasePopup::Stack()) EXPECT_NE(t.Name(), "GameOverPopup");
}

TEST_F(RunPopupsTest, TheBackKeyGivesUpOnceAndNotWhileThePopupIsStillOpening) {
  PlayerData::SetCoins(1000);
  PopupManager::Open<GameOverPopup>();
  // Three frames are far less than the 0.4 s other tests allow for the opening.
  app.Step(3);
  PressBack();  // still opening
  EXPECT_EQ(Opened("EndGamePopup"), 0);
  Seconds(0.4f);
  // The second press lands while the first is already closing the popup, and must not open the end
  // of the level again.
  PressBack();
  PressBack();
  Seconds(0.8f);
  EXPECT_EQ(Opened("EndGamePopup"), 1);
  EXPECT_EQ(PlayerData::Coins(), 1000);
  // The given-up countdown does not end the run a second time.
  Seconds(11);
  EXPECT_EQ(Opened("EndGamePopup"), 1);
}

// Being uncovered counts as a new offer: the price is compared with the balance of that moment and
// the countdown begins again from ten seconds.
TEST_F(RunPopupsTest, BackFromAPopupAboveRecomputesThePriceAndStartsAFullCountdown) {
  PlayerData::SetCoins(300);
  PopupManager::Open<GameOverPopup>();
  // About four of the ten seconds are used up, leaving six.
  Seconds(0.4f + 4);
  EXPECT_EQ(PayButtonSprite(), "Buttons/Red");
  PopupManager::Open<LanguagePopup>();
  Seconds(0.4f);
  const float paused = gameOver->_radialProgressBar->Value();
  // More than the six seconds left, so a countdown running under the cover would have ended the
  // run.
  Seconds(8);  // the countdown waits while it is covered
  EXPECT_FLOAT_EQ(gameOver->_radialProgressBar->Value(), paused);
  EXPECT_EQ(Opened("EndGamePopup"), 0);
  PlayerData::SetCoins(900);  // bought in the shop
  BasePopup::CloseLast();
  Seconds(0.35f);
  EXPECT_EQ(PayButtonSprite(), "Buttons/Yellow");
  // About 8.7 s since the cover began to close: past the six seconds of the old countdown, within
  // the ten of the new one.
  Seconds(0.35f + 8);  // would have run out had the old countdown gone on
  EXPECT_EQ(Opened("EndGamePopup"), 0);
  // Brings the total to about 11.2 s, past the end of the new countdown.
  Seconds(2.5f);
  EXPECT_EQ(Opened("EndGamePopup"), 1);
}

// The ring is driven directly, without opening its popup. Stopping keeps the value for a later
// StartTimer, killing drops the countdown, and only one that runs out raises TimerCompleted.
TEST_F(RunPopupsTest, TheRingEmptiesClockwiseFromTheTopAndPausesResumesAndDropsItsCountdown) {
  RadialProgressBar* ring = gameOver->_radialProgressBar.Get();
  ASSERT_NE(ring, nullptr);
  int completed = 0;
  auto sub = ring->TimerCompleted.Add([&] { ++completed; });
  ring->ResetTimer();
  EXPECT_FLOAT_EQ(ring->Value(), 1.0f);
  // Degrees counted from the right-hand axis, so 90 is straight up.
  EXPECT_FLOAT_EQ(ring->StartAngle(), 90.0f);
  // The pointer is kept and read again after the ring has moved on, so the ring must go on
  // updating this same mesh.
  const engine::gfx::Mesh* arc = ring->ArcMesh();
  ASSERT_NE(arc, nullptr);
  // A full ring has one more pair of points than it has segments, because both ends need their own
  // pair.
  ASSERT_EQ(arc->vertexCount(), (RadialProgressBar::kSegments + 1) * 2);
  // Pairs of inner and outer edge points: the first straight up, the next to its right.
  const auto& v = arc->vertices();
  EXPECT_NEAR(v[1].x, v[0].x, 1e-4f);
  EXPECT_GT(v[1].y, v[0].y);
  EXPECT_GT(v[3].x, v[1].x);

  ring->StartNewTimer();
  Seconds(5);
  const float half = ring->Value();
  EXPECT_GT(half, 0.0f);
  EXPECT_LT(half, 1.0f);
  // The emptied part loses its vertices and is not merely hidden; at the end none are left.
  EXPECT_LT(arc->vertexCount(), (RadialProgressBar::kSegments + 1) * 2);
  ring->StopTimer();
  // About five seconds remained, so these eight would have finished a countdown that had not
  // stopped.
  Seconds(8);
  EXPECT_FLOAT_EQ(ring->Value(), half);
  EXPECT_EQ(completed, 0);
  ring->StartTimer();  // resumes where it stood
  // With the five seconds before the stop this makes 10.2 s, just past the end. A countdown
  // restarted from full would still have almost half to go.
  Seconds(5.2f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(arc->vertexCount(), 0);
  EXPECT_FALSE(ring->HasTimer());

  ring->StartNewTimer();
  Seconds(2);
  ring->KillTimer();
  // Waits out the rest of the killed countdown: the count must stay at 1, since dropping it is not
  // completing it.
  Seconds(10);
  EXPECT_EQ(completed, 1);
  ring->StartTimer();  // none running: a new one from full
  EXPECT_FLOAT_EQ(ring->Value(), 1.0f);
  Seconds(10.2f);
  EXPECT_EQ(completed, 2);
  ring->TimerCompleted.Remove(sub);
}

// --- the pause popup -------------------------------------------------------------

TEST_F(RunPopupsTest, DuringTheTutorialThePauseOffersOnlyResumeAndReplay) {
  // The tutorial case comes first on the same popup instance, so the second pass also shows that
  // the hidden buttons and the shifted panel are put back.
  for (bool tutorialOver : {false, true}) {
    SCOPED_TRACE(tutorialOver ? "tutorial over" : "tutorial");
    Tutorial::SetIsOver(tutorialOver);
    // Set by hand, as no level is started in this test.
    LevelManager::_currentLevelIndex = 4;
    PopupManager::Open<PausePopup>();
    Seconds(0.4f);
    EXPECT_EQ(pause->_exitButton->gameObject()->activeSelf(), tutorialOver);
    EXPECT_EQ(pause->_dailyQuestsButton->gameObject()->activeSelf(), tutorialOver);
    EXPECT_TRUE(pause->_replayButton->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(pause->_buttonsPanel->localPosition().x,
                    tutorialOver ? 0.0f : PausePopup::kTutorialPanelX);
    EXPECT_EQ(pause->_attemptText->Value(), Texts::Attempt(LevelManager::Attempts()));
    BasePopup::CloseAll(nullptr);
    Seconds(0.4f);
  }
  // One report for each of the two openings.
  EXPECT_EQ(Sent("level_paused"), 2);
}

// Each way out is used twice, yet must report and act once. Only the back key and the close button
// leave the game to be resumed; exit and replay take the player elsewhere.
TEST_F(RunPopupsTest, EachWayOutOfThePauseRunsOnceAndOnlyBackResumes) {
  enum class Way { Back, CloseButton, Exit, Replay };
  struct Case {
    const char* name;
    Way way;
    const char* event;  // what the way out reports besides "back_pressed"
    bool resumes;
  };
  const Case cases[] = {
      {"back", Way::Back, "", true},
      {"close button", Way::CloseButton, "", true},
      {"exit", Way::Exit, "level_manual_exit", false},
      {"replay", Way::Replay, "player_restart", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each row, so the counts below belong to one way out alone.
    analytics->sent.clear();
    PopupManager::Open<PausePopup>();
    Seconds(0.4f);
    // The two button taps come with no frame between them, while PressBack steps frames, so its
    // second press arrives during the close.
    for (int twice = 0; twice < 2; ++twice) {
      switch (c.way) {
        case Way::Back:
          PressBack();
          break;
        case Way::CloseButton:
          pause->CloseButton->Click.Raise();
          break;
        case Way::Exit:
          pause->_exitButton->Click.Raise();
          break;
        case Way::Replay:
          pause->_replayButton->Click.Raise();
          break;
      }
    }
    // Read before the close has finished, because the finished close clears the flag, as the last
    // check of the row shows.
    EXPECT_EQ(pause->_needResumeGame, c.resumes);
    // Sent for the buttons as well as the key, so this event doesn't tell which way out was taken;
    // the row's own event does.
    EXPECT_EQ(Sent("back_pressed", "PausePopup"), 1);
    if (*c.event) {
      EXPECT_EQ(Sent(c.event), 1);
    }
    Seconds(1.2f);
    EXPECT_TRUE(BasePopup::IsStackEmpty());
    EXPECT_FALSE(pause->_needResumeGame);  // used up by the close
  }
}

TEST_F(RunPopupsTest, TheDailyQuestsButtonAsksForTheQuestsPopupByNameAndThePauseStays) {
  PopupManager::Open<PausePopup>();
  Seconds(0.4f);
  pause->_dailyQuestsButton->Click.Raise();
  pause->_dailyQuestsButton->Click.Raise();
  // Two taps leave a single request in the log. With nothing opening above it, the pause must stay
  // usable, neither closed nor closing.
  EXPECT_EQ(log.Count("[RunPopups] DailyQuestsPopup is not in the game yet; nothing opens"), 1);
  EXPECT_TRUE(BasePopup::IsOpen<PausePopup>());
  EXPECT_FALSE(pause->IsLeaving());
}

}  // namespace
