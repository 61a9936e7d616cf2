// The end-of-level popup opened from its template through the popup stack, with its
// outward calls recorded in one list beside the analytics events: the order of the
// opening steps, the stored result, the coin banking on both roads out, the doubled
// coins, the share caption and picture, the character unlock and the back key.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../messages/EngineModules.h"
#include "../views/ScreensFixture.h"
#include "core/DateTime.h"
#include "core/PlayerData.h"
#include "engine/Input.h"
#include "engine/gfx/Texture.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/ProgressBar.h"
#include "gameplay/run/TemporarySaver.h"
#include "gameplay/run/Tutorial.h"
#include "meta/rewards/BoostersManager.h"
#include "screens/endgame/EndGamePopup.h"
#include "screens/shop/OfferPopups.h"
#include "text/catalogue/Texts.h"
#include "ui/views/BaseMessageBox.h"

using Tarnwick::UI::BasePopup;
using Tarnwick::UI::PopupManager;

namespace {

// Clock units in one second. A wait of 31 s in the interstitial test adds 310,000,000 to clock.
constexpr int64_t kSecond = 10'000'000;

// Puts every analytics event into the running test's list of steps. Providers stay
// registered for the process, so one is registered once and points at the current list.
class StepAnalytics : public IAnalytics {
 public:
  // Null between tests, so an event sent then is dropped instead of being written into the list of
  // a fixture that is gone.
  static inline std::vector<std::string>* target = nullptr;
  static void Attach(std::vector<std::string>* steps) {
    // A function-local static is initialised on the first call only. Later calls just move the
    // target; a second provider would record every event twice.
    static const bool registered = [] {
      Analytics::RegisterProvider(std::make_shared<StepAnalytics>());
      return true;
    }();
    (void)registered;
    target = steps;
  }
  void SendCustomEvent(const std::string& eventName, const AnalyticsParams*) override {
    if (target) target->push_back(eventName);
  }
};

// Replaces the popup's outward calls with lambdas that append a word to steps, so one vector holds
// the order of calls and analytics events together. A test calls Run, then Open to step past the
// opening, then often Settle for the animations that follow, and presses buttons after that.
class EndGamePopupTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    LevelsController::Initialize();
    StepAnalytics::Attach(&steps);
    // The interstitial is not asked for during the tutorial, so the fixture starts with the
    // tutorial over and a test that needs the other case sets it itself.
    Tutorial::SetIsOver(true);
    BoostersManager::IsSpecialOfferActive = false;
    EndGamePopup::ResetCallsForTests();
    auto& out = EndGamePopup::Out();
    // The popup takes its time from clock, so adding to clock moves the interstitial limit without
    // stepping frames.
    out.now = [this] { return Tarnwick::DateTime{clock, Tarnwick::DateTimeKind::Utc}; };
    out.showInterstitial = [this] { steps.push_back("interstitial"); };
    out.queueOffer = [this](PushWindowsManager::PopupType t) {
      steps.push_back(t == PushWindowsManager::PopupType::SpecialOffer ? "offer:sale" : "offer:starter");
    };
    // With the pack on offer throughout, only the popup's own conditions, such as the level and
    // PackOfferPopup::IsShown, can keep offer:starter out of steps.
    out.starterPackAvailable = [] { return true; };
    out.increaseQuest = [this](QuestType q, int n) {
      steps.push_back((q == QuestType::DailyLevelsComplete ? "quest:levels+" : "quest:stars+") +
                      std::to_string(n));
    };
    out.rateUsLevelFinished = [this] { steps.push_back("rateus"); };
    out.milestone = [this] { steps.push_back("milestone"); };
    out.unlockCharacter = [this](int level) { steps.push_back("unlock:" + std::to_string(level)); };
    // The completion callback is kept, not run, so a test decides when the video ends, with which
    // result and how often it reports.
    out.showVideo = [this](std::function<void(bool)> completed, std::function<void()>) {
      steps.push_back("video");
      videoDone = std::move(completed);
    };
    // A reward is due while shareDay differs from today. The share call below sets shareDay before
    // it runs onReward, so a popup that asks again from inside onReward already gets false.
    out.canRewardShare = [this] { return shareDay != today; };
    out.share = [this](const std::shared_ptr<engine::gfx::Texture>& pic, std::function<void()> onReward) {
      steps.push_back(pic ? "share:picture" : "share:none");
      if (shareDay != today) {
        shareDay = today;
        onReward();
      }
      return true;
    };
    out.replay = [this] { steps.push_back("replay"); };
    out.closeGame = [this] { steps.push_back("closeGame"); };
    out.openMainPage = [this](int level, bool unlock) {
      steps.push_back("main:" + std::to_string(level) + (unlock ? ":unlock" : ":stay"));
    };
    // Keeps the chest's parameter so that a test can call Closed itself and see what the popup
    // does only after that.
    out.openChest = [this](Tarnwick::UI::ViewParamPtr param) {
      steps.push_back("chest");
      chestParam = std::move(param);
    };
    // The load has to finish before Get can return the popup. If the assertion below fails,
    // googletest skips the test body but still runs TearDown.
    RunToEnd(BasePopup::Load<EndGamePopup>());
    popup = BasePopup::Get<EndGamePopup>();
    ASSERT_NE(popup, nullptr);
  }
  void TearDown() override {
    // A popup still closing must finish first: the stack cannot close it twice.
    app.Step(60);
    Tarnwick::UI::BaseMessageBox::CloseAll(nullptr);
    BasePopup::CloseAll(nullptr);
    // Closings started by CloseAll run out here while the recording lambdas are still in place.
    // Those lambdas capture this fixture, so the reset after it must come before the fixture is
    // destroyed.
    app.Step(60);
    EndGamePopup::ResetCallsForTests();
    StepAnalytics::Attach(nullptr);
    ScreensTest::TearDown();
  }

  // One run of `level` ending at `percent` with these stars and coins, then the popup.
  void Run(int level, float percent, std::vector<bool> stars, int coins) {
    TemporarySaver& run = TemporarySaver::Instance();
    // The level index is held in two places, the saver and LevelManager, and both are set so that
    // they agree.
    run.LevelIndex = level;
    LevelManager::_currentLevelIndex = level;
    run.CollectedStars = std::move(stars);
    // These are the run's own coins. They reach PlayerData only when the popup is left.
    run.SetCoins(coins);
    ProgressBar::Progress = percent;
    // Cleared just before opening, so Has answers for this opening and what follows it, not for an
    // earlier run in the same test.
    steps.clear();
    PopupManager::Open<EndGamePopup>();
  }
  // Long enough for the popup to reach its open state, but short of the end of the star or record
  // animation, during which the buttons are still disabled.
  void Open() { Seconds(0.4f); }
  // Outlasts those animations; after it the tests expect the buttons to be enabled.
  void Settle() { Seconds(1.2f); }
  // Calls Click directly with no pointer involved, so a test can also try a button that is hidden.
  void Press(Tarnwick::UI::Button* b) { b->Click(); }
  // Key down and key up go into separate frames, so each call is one complete press and a second
  // call is a new one.
  void PressBack() {
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    app.Step();
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    app.Step();
  }
  // An empty handle gives "?", so a missing label fails the comparison instead of crashing the
  // test.
  std::string Text(const engine::Handle<Tarnwick::UI::Text>& t) { return t.Get() ? t.Get()->Value() : "?"; }
  bool Has(const std::string& step) const {
    for (const auto& s : steps)
      if (s == step) return true;
    return false;
  }

  EndGamePopup* popup = nullptr;
  std::vector<std::string> steps;
  int64_t clock = 1000 * kSecond;
  // The two days differ at the start, so the first share of a test earns the reward.
  int today = 1, shareDay = 0;
  std::function<void(bool)> videoDone;
  Tarnwick::UI::ViewParamPtr chestParam;
};

TEST_F(EndGamePopupTest, FirstCompletionRunsItsStepsInOrderAndExitsThroughTheChest) {
  const int balance = PlayerData::Coins();
  // Two of the three stars are true, which gives quest:stars+2 below. The 12 coins are the ones
  // banked on exit.
  Run(3, 100, {true, false, true}, 12);
  Open();
  // Everything of the opening, then the unlock and the stars quest once it is open.
  const std::vector<std::string> opening = {"interstitial", "offer:sale",      "quest:levels+1",
                                            "rateus",       "level_completed", "once_level_completed",
                                            "milestone",    "unlock:3",        "quest:stars+2"};
  std::vector<std::string> seen;
  for (const auto& s : steps)
    if (s != "back_pressed" && s.rfind("popup_", 0) != 0) seen.push_back(s);
  // Cuts the list to the nine expected steps so that later ones do not matter. The min keeps a
  // shorter list from being padded with empty strings.
  seen.resize(std::min(seen.size(), opening.size()));
  EXPECT_EQ(seen, opening);
  EXPECT_EQ(LevelsController::GetProgress(3), 100);
  EXPECT_EQ(LevelsController::GetStars(3), (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(popup->ButtonsEnabled()) << "the stars still fly in";
  EXPECT_GT(popup->_score, 0);
  EXPECT_EQ(Text(popup->_scoreText), Texts::Messages::Score(popup->_score));
  Settle();
  EXPECT_TRUE(popup->ButtonsEnabled());

  steps.clear();
  Press(popup->_exitButton.Get());
  EXPECT_FALSE(Has("chest")) << "the coins are banked first";
  Seconds(0.5f);
  EXPECT_EQ(PlayerData::Coins(), balance + 12);
  // The run's coins fall to 0 as the balance rises by 12, so the same coins cannot be banked a
  // second time.
  EXPECT_EQ(TemporarySaver::Instance().Coins(), 0);
  EXPECT_TRUE(Has("coins_received"));
  EXPECT_TRUE(Has("chest"));
  EXPECT_TRUE(Has("chest_opened"));
  EXPECT_FALSE(Has("main:3:unlock")) << "the game page waits for the chest";
  ASSERT_NE(chestParam, nullptr);
  // Stands in for the chest closing. Only this call lets the popup open the main page and close
  // the game.
  chestParam->Closed();
  EXPECT_TRUE(Has("main:3:unlock"));
  EXPECT_TRUE(Has("closeGame"));
}

TEST_F(EndGamePopupTest, LaterWinAddsScoreAgainWithoutChestOrSecondOffer) {
  // A stored 100 makes this win a repeat: level_completed is still sent, but the first-time event,
  // the sale offer and the chest drop out.
  LevelsController::SetProgress(3, 100);
  popup->_isFirstWin = false;
  Run(3, 100, {false, false, false}, 0);
  Open();
  Settle();
  EXPECT_TRUE(Has("level_completed"));
  EXPECT_FALSE(Has("once_level_completed"));
  EXPECT_FALSE(Has("offer:sale"));
  steps.clear();
  Press(popup->_exitButton.Get());
  Seconds(0.5f);
  EXPECT_FALSE(Has("chest"));
  EXPECT_TRUE(Has("main:3:unlock"));
  EXPECT_TRUE(Has("coins_received")) << "sent for 0 coins as well";
  Seconds(0.5f);
  EXPECT_EQ(TemporarySaver::Instance().GetAttempts(3), 1);
}

TEST_F(EndGamePopupTest, FailureThatBeatsTheRecordStoresItAndExitCountsAnAttempt) {
  // The run at 57.2 is rounded to 57, which beats the stored 40, so 57 is both shown and saved as
  // the new record.
  LevelsController::SetProgress(4, 40);
  // Read before the run, so the last check measures only what this failure and its exit add.
  const int before = TemporarySaver::Instance().GetAttempts(4);
  Run(4, 57.2f, {true, false, false}, 5);
  Open();
  EXPECT_EQ(Text(popup->_percentText), "57%");
  EXPECT_TRUE(Has("level_failed"));
  EXPECT_TRUE(Has("offer:starter"));
  EXPECT_FALSE(Has("unlock:4")) << "no character on a failure";
  EXPECT_EQ(LevelsController::GetProgress(4), 57);
  EXPECT_TRUE(popup->_isNewRecord);
  EXPECT_FALSE(popup->ButtonsEnabled()) << "the record label comes in first";
  Settle();
  EXPECT_TRUE(popup->ButtonsEnabled());
  EXPECT_EQ(LevelsController::GetStars(4), (std::vector<bool>{false, false, false})) << "stars only on a win";
  steps.clear();
  Press(popup->_exitButton.Get());
  Seconds(0.5f);
  // The stay ending means openMainPage was called with unlock false, because the level was not
  // completed.
  EXPECT_TRUE(Has("main:4:stay"));
  EXPECT_EQ(TemporarySaver::Instance().GetAttempts(4), before + 1);
}

TEST_F(EndGamePopupTest, AStarterPackAlreadyShownThisRunIsNotQueuedAgain) {
  // Level 5 is past the point where the starter pack begins, so this flag alone holds the offer
  // back. It is static and is put back after the opening, or it would affect other tests.
  PackOfferPopup::IsShown = true;
  Run(5, 20, {false, false, false}, 0);
  Open();
  PackOfferPopup::IsShown = false;
  EXPECT_TRUE(Has("level_failed"));
  EXPECT_FALSE(Has("offer:starter"));
}

TEST_F(EndGamePopupTest, FailureBelowTheRecordEnablesButtonsAtOnce) {
  // A run at 30 stays under the stored 80, so there is no record label to wait for and the buttons
  // work without Settle.
  LevelsController::SetProgress(2, 80);
  Run(2, 30, {false, false, false}, 0);
  Open();
  EXPECT_TRUE(popup->ButtonsEnabled());
  EXPECT_FALSE(Has("offer:starter")) << "the starter pack waits for level 4";
  EXPECT_EQ(LevelsController::GetProgress(2), 80);
}

TEST_F(EndGamePopupTest, InterstitialAtMostOncePerNinetySecondsAndNeverInTheTutorial) {
  struct Case {
    int64_t after;
    bool tutorialOver, expected;
  };
  // The first opening of the process always asks; then measured from the last ask.
  Run(2, 30, {false, false, false}, 0);
  Open();
  ASSERT_TRUE(Has("interstitial"));
  // The popup has to be closed completely before the next Run can open it afresh.
  BasePopup::CloseAll(nullptr);
  Seconds(0.5f);
  // Traced from the last ask: 60 s is too early; 31 more makes 91, so it asks and the count
  // restarts; exactly 90 is still too early; 1 more makes 91 and it asks; 200 s would be enough,
  // but the tutorial is not over.
  for (const Case& c : {Case{60, true, false}, Case{31, true, true}, Case{90, true, false},
                        Case{1, true, true}, Case{200, false, false}}) {
    clock += c.after * kSecond;
    Tutorial::SetIsOver(c.tutorialOver);
    Run(2, 30, {false, false, false}, 0);
    Open();
    EXPECT_EQ(Has("interstitial"), c.expected) << "after " << c.after << " s";
    BasePopup::CloseAll(nullptr);
    Seconds(0.5f);
  }
}

TEST_F(EndGamePopupTest, DoubleCoinsVideoDoublesOnceAndReplayBanksTheDoubledCoins) {
  const int balance = PlayerData::Coins();
  Run(5, 100, {false, false, false}, 15);
  Open();
  Settle();
  Press(popup->_doubleCoinsButton.Get());
  // Calling an empty std::function throws, so the test stops here if the popup never asked for the
  // video.
  ASSERT_TRUE(videoDone);
  videoDone(true);
  videoDone(true);  // a second completion report
  // 15 coins become 30. Had the second report counted too, they would be 60.
  EXPECT_EQ(TemporarySaver::Instance().Coins(), 30);
  EXPECT_EQ(Text(popup->_coinsText), Texts::Collect(30));
  EXPECT_FALSE(popup->_doubleCoinsButton.Get()->gameObject()->activeSelf());
  EXPECT_TRUE(Has("video_watched"));
  // The button is hidden by now, and a click that still reaches it must start no further doubling.
  Press(popup->_doubleCoinsButton.Get());
  EXPECT_EQ(TemporarySaver::Instance().Coins(), 30);

  steps.clear();
  Press(popup->_replayButton.Get());
  // No frame has passed since the first press, so this one lands while the coins are being banked.
  // It must neither bank them again nor replay twice.
  Press(popup->_replayButton.Get());
  Seconds(0.5f);
  EXPECT_EQ(PlayerData::Coins(), balance + 30);
  int replays = 0;
  for (const auto& s : steps) replays += s == "replay";
  EXPECT_EQ(replays, 1);
  EXPECT_FALSE(Has("closeGame")) << "a replay stays on the game page";
}

TEST_F(EndGamePopupTest, UnavailableVideoLeavesTheCoins) {
  Run(5, 100, {false, false, false}, 15);
  Open();
  Settle();
  Press(popup->_doubleCoinsButton.Get());
  ASSERT_TRUE(videoDone);
  videoDone(false);
  // A failed video changes nothing: the 15 coins stay and the button remains, so the player can
  // try again.
  EXPECT_EQ(TemporarySaver::Instance().Coins(), 15);
  EXPECT_TRUE(popup->_doubleCoinsButton.Get()->gameObject()->activeSelf());
}

TEST_F(EndGamePopupTest, ShareRewardIsOfferedOnceADayAndTheDeathPictureIsUsedOnce) {
  Run(2, 30, {false, false, false}, 0);
  Open();
  EXPECT_NE(Text(popup->_sharingRewardText), Texts::Buttons::Share()) << "a reward is due today";
  // The size is of no matter, since the recording call notes only whether a picture was passed.
  TemporarySaver::Instance().Screenshot = engine::gfx::Texture::Create(4, 4);
  Press(popup->_sharingButton.Get());
  EXPECT_TRUE(Has("share:picture"));
  EXPECT_EQ(TemporarySaver::Instance().Screenshot, nullptr);
  // shareDay now equals today, so the label falls back to the plain share text while the popup is
  // still open.
  EXPECT_EQ(Text(popup->_sharingRewardText), Texts::Buttons::Share());
  BasePopup::CloseAll(nullptr);
  Seconds(0.5f);

  Run(2, 30, {false, false, false}, 0);
  Open();
  EXPECT_EQ(Text(popup->_sharingRewardText), Texts::Buttons::Share()) << "already rewarded today";
  BasePopup::CloseAll(nullptr);
  Seconds(0.5f);
  // shareDay is still 1, so moving today to 2 makes a reward due again.
  today = 2;
  Run(2, 30, {false, false, false}, 0);
  Open();
  EXPECT_NE(Text(popup->_sharingRewardText), Texts::Buttons::Share());
}

TEST_F(EndGamePopupTest, CharacterUnlockIsAskedForEveryCompletedLevel) {
  for (int level : {1, 6, 10}) {
    Run(level, 100, {false, false, false}, 0);
    Open();
    EXPECT_TRUE(Has("unlock:" + std::to_string(level))) << level;
    BasePopup::CloseAll(nullptr);
    Seconds(0.5f);
  }
  // A death at 99.5 % rounds to a completion.
  Run(7, 99.5f, {false, false, false}, 0);
  Open();
  EXPECT_TRUE(Has("unlock:7"));
}

TEST_F(EndGamePopupTest, BackKeyIgnoredWhileScalingInThenRunsTheExitOnce) {
  const int balance = PlayerData::Coins();
  Run(8, 20, {false, false, false}, 9);
  // Two frames are too few to finish the opening, which the assertion below confirms before the
  // key is pressed.
  app.Step(2);  // still scaling in
  ASSERT_NE(popup->State, ViewState::Open);
  PressBack();
  EXPECT_FALSE(Has("coins_received"));
  Open();
  LevelsController::SetProgress(8, 90);
  PressBack();
  PressBack();  // while the coins are still counted over
  Seconds(0.5f);
  // The 9 coins arrive once although the key was pressed twice after the opening; a second exit
  // would also show as a second main page call.
  EXPECT_EQ(PlayerData::Coins(), balance + 9);
  int mains = 0;
  for (const auto& s : steps) mains += s == "main:8:stay";
  EXPECT_EQ(mains, 1);
}

}  // namespace
