// The two popups on the game's own road: the game started headless with the tutorial over,
// level 1 open on the game page. The pause stops the runner and the music and back brings
// both back; a death past a checkpoint with no life left offers the paid revival.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "core/CoreStartup.h"
#include "core/PlayerData.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Modules.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/level/SceneLoader.h"
#include "gameplay/music/MusicManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/RevivalsController.h"
#include "gameplay/run/TemporarySaver.h"
#include "gameplay/run/Transition.h"
#include "gameplay/run/Tutorial.h"
#include "harness/LayerWiring.h"
#include "screens/GamePage.h"
#include "screens/Registration.h"
#include "screens/daily/DailyQuestsPopup.h"
#include "screens/run/GameOverPopup.h"
#include "screens/run/PausePopup.h"
#include "screens/startup/LoadingPage.h"
#include "screens/startup/SplashScreen.h"
#include "screens/startup/StartupTrace.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"
#include "ui/views/PageManager.h"

namespace {

using Tarnwick::UI::BasePage;
using Tarnwick::UI::BasePopup;
using Tarnwick::UI::Type;

using testing_support::kDateReply;

// Drives the headless game frame by frame and watches it through its own events. SetUp subscribes
// to player death, level restart and popup opening before the application exists, so the counts
// and lists cover the start as well. A test first calls StartToGamePage, which initialises the
// application and waits for the level, then raises button clicks directly and lets StepUntil or
// Frames advance the game until the effect shows. TearDown shuts the application down and takes
// back the static hooks.
class RunRoadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallGame();
    InstallStartupScenes();
  }
  void SetUp() override {
    Tarnwick::StartupTrace::Hook = [this](const std::string& step) { trace.push_back(step); };
    deathSub = LevelManager::PlayerDeath.Add([this] { ++deaths; });
    restartSub =
        LevelManager::Restart.Add([this](bool fromCheckpoint) { restarts.push_back(fromCheckpoint); });
    openSub = BasePopup::OpenStart.Add([this](BasePopup* p) { opened.push_back(Type::Of(*p).Name()); });
  }
  // The start level, the trace hook and the event subscriptions are static, and the callbacks
  // capture this fixture, so each must be undone before the fixture dies. Popup openings stop
  // being recorded before the shutdown, deaths and restarts only after it.
  void TearDown() override {
    BasePopup::OpenStart.Remove(openSub);
    engine::Application::Shutdown();
    LoadingPage::StartLevel = 0;
    Tarnwick::StartupTrace::Hook = nullptr;
    LevelManager::PlayerDeath.Remove(deathSub);
    LevelManager::Restart.Remove(restartSub);
    if (HasFailure())
      for (const auto& e : log.entries()) std::cerr << "  log: " << e.message << "\n";
  }

  // Tests the condition before each frame, so one that already holds costs no step, and once more
  // after the last frame. With 60 frames that is up to 61 checks around 60 steps. It also gives up
  // with false as soon as the application refuses to step.
  bool StepUntil(const std::function<bool()>& done, int frames = 6000) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      if (!engine::Application::Step()) return false;
    }
    return done();
  }
  void Frames(int n) {
    // A condition that never holds turns the wait into a fixed run of n frames; the false it
    // returns is expected and dropped.
    StepUntil([] { return false; }, n);
  }

  // The game started on a fresh data folder, loading ending on level 1's game page.
  GamePage* StartToGamePage() {
    engine::AppConfig config;
    config.headless = true;
    config.dataDir = dir.path();
    config.firstScene = "Splash";
    config.assetsDir = RR_ASSETS_DIR;
    TimeManager::SetUrl(server.url());
    // Loading ends on the level, as the command line's --level asks.
    LoadingPage::StartLevel = 1;
    if (!engine::Application::Init(config)) return nullptr;
    // Set between Init and the first step made here, because the preference needs a running
    // application and the loading frames that follow should find the tutorial over.
    Tutorial::SetIsOver(true);
    bool loaded = false;
    // Subscribed before the first step so that the event cannot slip by during the wait.
    auto loadedSub = SceneLoader::Loaded.Add([&] { loaded = true; });
    const bool ok = StepUntil([&] {
      GamePage* p = BasePage::GetPage<GamePage>();
      // The scene and the page are waited for together: the level must have loaded, and the page
      // must be open with no transition still moving, before a test presses its buttons.
      return loaded && p && p->State == ViewState::Open && !BasePage::IsTransitionInProgress();
    });
    // The callback refers to a local variable, so it is removed on success and on timeout alike,
    // before the function returns.
    SceneLoader::Loaded.Remove(loadedSub);
    return ok ? BasePage::GetPage<GamePage>() : nullptr;
  }

  static float RunnerX() {
    PlayerController* p = PlayerController::Instance.Get();
    return p ? p->transform()->position().x : 0;
  }
  static bool MusicPlaying() {
    engine::AudioSource* music = MusicManager::GetMusicAudioSource();
    return music && music->isPlaying();
  }
  // Counts every opening since SetUp by type name, including popups that have closed again, which
  // the popup stack could not tell.
  int Opened(const std::string& name) const {
    return static_cast<int>(std::count(opened.begin(), opened.end(), name));
  }

  testing_support::LoopbackServer server{kDateReply};
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  std::vector<std::string> trace, opened;
  // One entry for each restart, true when it came from a checkpoint.
  std::vector<bool> restarts;
  int deaths = 0;
  engine::Subscription deathSub, restartSub, openSub;
};

TEST_F(RunRoadTest, ThePauseStopsTheRunnerAndTheMusicAndBackBringsBothBack) {
  GamePage* page = StartToGamePage();
  ASSERT_NE(page, nullptr);
  page->_startButton->Click.Raise();
  Frames(30);
  ASSERT_TRUE(MusicPlaying());
  ASSERT_EQ(deaths, 0);

  page->_pauseButton->Click.Raise();
  ASSERT_TRUE(StepUntil([] { return BasePopup::IsOpen<PausePopup>(); }, 60));
  // A second press on the page's button while paused changes nothing.
  page->_pauseButton->Click.Raise();
  // Gives a wrongly stacked second popup time to appear before the stack is counted.
  Frames(30);
  EXPECT_EQ(BasePopup::Stack().size(), 1u);
  EXPECT_TRUE(BasePopup::IsOpen<PausePopup>());
  EXPECT_EQ(Opened("PausePopup"), 1);
  EXPECT_FALSE(MusicPlaying());
  // Read once the pause has settled; both later comparisons, after 60 more frames and after the
  // daily quests, use this same position.
  const float stoppedAt = RunnerX();
  Frames(60);
  EXPECT_FLOAT_EQ(RunnerX(), stoppedAt);

  // The daily quests over the pause and back again: the run stays paused.
  BasePopup* pausePopup = BasePopup::Get<PausePopup>();
  static_cast<PausePopup*>(pausePopup)->_dailyQuestsButton->Click.Raise();
  ASSERT_TRUE(StepUntil([] { return BasePopup::IsOpen<DailyQuestsPopup>(); }, 60));
  BasePopup::CloseLast();
  ASSERT_TRUE(StepUntil([] { return BasePopup::IsOpen<PausePopup>(); }, 60));
  Frames(30);
  EXPECT_FALSE(MusicPlaying());
  EXPECT_FLOAT_EQ(RunnerX(), stoppedAt);

  // Back resumes once the popup has closed.
  static_cast<PausePopup*>(pausePopup)->CloseButton->Click.Raise();
  ASSERT_TRUE(StepUntil([] { return BasePopup::IsStackEmpty(); }, 60));
  // A few frames for the runner to move on, since the check below needs a strictly larger x.
  Frames(20);
  EXPECT_TRUE(MusicPlaying());
  EXPECT_GT(RunnerX(), stoppedAt);
}

TEST_F(RunRoadTest, ADeathPastACheckpointWithNoLifeLeftOffersThePaidRevivalAndPayingRestartsThere) {
  GamePage* page = StartToGamePage();
  ASSERT_NE(page, nullptr);
  // The bound keeps the test from hanging if removing a life has no effect; the assertion after
  // the loop then reports it.
  for (int i = 0; i < 10 && RevivalsController::CanUseLives(); ++i) RevivalsController::RemoveLive();
  ASSERT_FALSE(RevivalsController::CanUseLives());
  ASSERT_TRUE(RevivalsController::CanRevival());
  // Enough for the first offer of 300, which leaves 700. The second offer of 400 could be paid
  // too, but is left to expire, so 700 is also the final balance.
  PlayerData::SetCoins(1000);
  const engine::Vector3 checkpoint = LevelManager::StartPoint() + engine::Vector3{4, 0.2f, 0};
  // Written straight into the saver, 4 units past the start, so the test does not depend on the
  // runner reaching a real checkpoint.
  TemporarySaver::Instance().CheckpointPosition = checkpoint;

  page->_startButton->Click.Raise();
  // No input follows the start, so the runner simply runs on until something kills it.
  ASSERT_TRUE(StepUntil([&] { return deaths == 1; }));
  ASSERT_TRUE(StepUntil([] { return BasePopup::IsOpen<GameOverPopup>(); }, 120));
  auto* offer = BasePopup::Get<GameOverPopup>();
  EXPECT_EQ(offer->_rebornCostText->Value(), "300 <q=Coin>");
  offer->_rebornForCoinsButton->Click.Raise();
  ASSERT_TRUE(StepUntil([&] { return !restarts.empty(); }, 120));
  // Compares the whole list, so a second restart or one from the level's start would fail.
  EXPECT_EQ(restarts, std::vector<bool>{true});
  EXPECT_EQ(PlayerData::Coins(), 700);
  EXPECT_NEAR(RunnerX(), checkpoint.x, 1e-3f);
  // After the revival the run waits: the start button is back and the music is silent until the
  // next press.
  EXPECT_TRUE(GamePage::StartButtonObject->activeInHierarchy());
  EXPECT_FALSE(MusicPlaying());

  // The second death of the run costs more.
  ASSERT_TRUE(StepUntil([] { return Transition::Running() == 0 && BasePopup::IsStackEmpty(); }, 120));
  page->_startButton->Click.Raise();
  ASSERT_TRUE(StepUntil([&] { return deaths == 2; }));
  ASSERT_TRUE(StepUntil([] { return BasePopup::IsOpen<GameOverPopup>(); }, 120));
  EXPECT_EQ(offer->_rebornCostText->Value(), "400 <q=Coin>");
  // Let the time run out: the run ends with the end-of-level popup, once.
  ASSERT_TRUE(StepUntil([&] { return Opened("EndGamePopup") > 0; }, 60 * 11));
  // Extra frames so that a repeated end-of-level popup would be counted.
  Frames(120);
  EXPECT_EQ(Opened("EndGamePopup"), 1);
  EXPECT_EQ(Opened("GameOverPopup"), 2);
  EXPECT_EQ(PlayerData::Coins(), 700);
}

}  // namespace
