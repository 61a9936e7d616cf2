// The game page on the game's own road: started headless like the game, level 1 loaded
// by the loading page (or opened over the main page's place with the tutorial over).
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
#include "engine/Modules.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/level/SceneLoader.h"
#include "gameplay/objects/GoldStar.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/RevivalsController.h"
#include "gameplay/run/TemporarySaver.h"
#include "gameplay/run/Tutorial.h"
#include "harness/LayerWiring.h"
#include "screens/GameLivesView.h"
#include "screens/GamePage.h"
#include "screens/Registration.h"
#include "screens/hardmode/GamePlusLevelFinish.h"
#include "screens/main/MainPage.h"
#include "screens/startup/SplashScreen.h"
#include "screens/startup/StartupTrace.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"
#include "text/catalogue/Texts.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"
#include "ui/views/PageManager.h"

namespace {

using Tarnwick::UI::BasePage;
using Tarnwick::UI::BasePopup;
using Tarnwick::UI::Type;

using testing_support::kDateReply;

class GameRoadTest : public ::testing::Test {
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
    GamePage::LoggedMissingPopups().clear();
  }
  void TearDown() override {
    GamePlusController::SetIsActive(false);
    engine::Application::Shutdown();
    Tarnwick::StartupTrace::Hook = nullptr;
    LevelManager::PlayerDeath.Remove(deathSub);
    LevelManager::Restart.Remove(restartSub);
    if (HasFailure())
      for (const auto& e : log.entries()) std::cerr << "  log: " << e.message << "\n";
  }

  // Steps frames until done() or the frame budget runs out.
  bool StepUntil(const std::function<bool()>& done, int frames = 6000) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      if (!engine::Application::Step()) return false;
    }
    return done();
  }

  // Starts the game on a fresh data folder up to an open game page with its level loaded.
  GamePage* StartToGamePage(bool tutorialOver, bool hardMode = false) {
    engine::AppConfig config;
    config.headless = true;
    config.dataDir = dir.path();
    config.firstScene = "Splash";
    config.assetsDir = RR_ASSETS_DIR;
    TimeManagerUrl();
    if (!engine::Application::Init(config)) return nullptr;
    Tutorial::SetIsOver(tutorialOver);
    bool loaded = false;
    auto loadedSub = SceneLoader::Loaded.Add([&] { loaded = true; });
    if (tutorialOver) {
      // Over the open main page, open the level the way its play button does.
      if (!StepUntil([&] { return BasePage::IsOpened<MainPage>() && !BasePage::IsTransitionInProgress(); }))
        return nullptr;
      GamePlusController::SetIsActive(hardMode);
      Tarnwick::UI::PageManager::Open<GamePage>(Tarnwick::UI::MakeViewParam(GamePage::kLevelIndexKey, 1));
    }
    const bool ok = StepUntil([&] {
      GamePage* p = BasePage::GetPage<GamePage>();
      return loaded && p && p->State == ViewState::Open && !BasePage::IsTransitionInProgress();
    });
    SceneLoader::Loaded.Remove(loadedSub);
    return ok ? BasePage::GetPage<GamePage>() : nullptr;
  }
  void TimeManagerUrl() { TimeManager::SetUrl(server.url()); }

  static bool Active(engine::GameObject* g) { return g && g->activeInHierarchy(); }
  static std::string TextOf(const engine::Handle<Tarnwick::UI::Text>& t) { return t ? t->Value() : "<none>"; }

  testing_support::LoopbackServer server{kDateReply};
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  std::vector<std::string> trace;
  std::vector<bool> restarts;
  int deaths = 0;
  engine::Subscription deathSub, restartSub;
};

TEST_F(GameRoadTest, AFreshStartRunsIntoThePitAndTheTutorialRestartsTheLevelForFree) {
  GamePage* page = StartToGamePage(false);
  ASSERT_NE(page, nullptr);
  // Waiting for the start: the start button, the attempts, no hearts in the tutorial.
  EXPECT_TRUE(Active(GamePage::StartButtonObject.Get()));
  EXPECT_TRUE(Active(page->_attemptsText->gameObject()));
  EXPECT_EQ(TextOf(page->_attemptsText), Texts::Attempt(LevelManager::Attempts()));
  EXPECT_TRUE(Active(page->_pauseButton->gameObject()));
  ASSERT_NE(GameLivesView::Instance(), nullptr);
  EXPECT_FALSE(Active(GameLivesView::Instance()->_container.Get()));

  page->_startButton->Click.Raise();
  EXPECT_FALSE(Active(GamePage::StartButtonObject.Get()));
  // No input: the runner falls into the first pit.
  ASSERT_TRUE(StepUntil([&] { return deaths > 0; }));
  ASSERT_TRUE(StepUntil([&] { return !restarts.empty(); }, 600));
  // Asked for from the checkpoint; with none passed yet it is a restart from the start.
  EXPECT_EQ(restarts, std::vector<bool>{false});
  EXPECT_TRUE(log.Has("[GamePage] Death: RestartTutorial"));
  EXPECT_TRUE(BasePopup::IsStackEmpty());
  EXPECT_TRUE(Active(GamePage::StartButtonObject.Get()));
  EXPECT_FALSE(LevelManager::IsGameStarted());
  EXPECT_EQ(deaths, 1);
}

TEST_F(GameRoadTest, WithTheTutorialOverADeathAfterACheckpointShakesAHeartAndSpendsOneLifeOnce) {
  GamePage* page = StartToGamePage(true);
  ASSERT_NE(page, nullptr);
  GameLivesView* lives = GameLivesView::Instance();
  ASSERT_NE(lives, nullptr);
  EXPECT_TRUE(Active(lives->_container.Get()));
  const size_t hearts = lives->Lives.size();
  ASSERT_GT(hearts, 0u);
  ASSERT_TRUE(RevivalsController::CanUseLives());

  TemporarySaver::Instance().CheckpointPosition = LevelManager::StartPoint() + engine::Vector3{4, 0.2f, 0};
  LevelManager::PlayerDeath.Raise();
  // A second death while the first one's shake and transition run changes nothing.
  LevelManager::PlayerDeath.Raise();
  ASSERT_TRUE(StepUntil([&] { return !restarts.empty(); }, 600));
  StepUntil([] { return false; }, 90);  // the transition's end
  EXPECT_EQ(restarts, std::vector<bool>{true});
  EXPECT_EQ(lives->Lives.size(), hearts - 1);
  EXPECT_EQ(log.Count("[GamePage] Death: SpendLife"), 1);
  EXPECT_TRUE(log.Has("A death while the level restarts is ignored"));
  EXPECT_TRUE(BasePopup::IsStackEmpty());
  EXPECT_TRUE(Active(GamePage::StartButtonObject.Get()));
  // The next death with a checkpoint and lives left goes the same way.
  LevelManager::PlayerDeath.Raise();
  ASSERT_TRUE(StepUntil([&] { return restarts.size() == 2; }, 600));
  EXPECT_EQ(lives->Lives.size(), hearts - 2);
}

TEST_F(GameRoadTest, TheCountersFollowTheRunsCoinsStarsAndAttempts) {
  GamePage* page = StartToGamePage(true);
  ASSERT_NE(page, nullptr);
  GameCoinsIndicator* coins = page->_coinsIndicator.Get();
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(TextOf(coins->_valueText), std::to_string(PlayerData::Coins()));
  EXPECT_FALSE(Active(coins->_additionalCoinsText->gameObject()));
  EXPECT_EQ(GameCoinsIndicator::IconTransform.Get(), coins->_icon->transform());

  TemporarySaver::Instance().SetCoins(1);
  EXPECT_TRUE(Active(coins->_additionalCoinsText->gameObject()));
  EXPECT_EQ(TextOf(coins->_additionalCoinsText), "+1");
  // Both labels start at the same left edge.
  auto left = [](Tarnwick::UI::Text* t) { return t->transform()->localPosition().x - t->Boundary().x / 2; };
  EXPECT_NEAR(left(coins->_valueText.Get()), left(coins->_additionalCoinsText.Get()), 1e-4);
  PlayerData::SetCoins(12345);
  EXPECT_EQ(TextOf(coins->_valueText), "12345");
  EXPECT_NEAR(left(coins->_valueText.Get()), left(coins->_additionalCoinsText.Get()), 1e-4);
  TemporarySaver::Instance().SetCoins(0);
  EXPECT_FALSE(Active(coins->_additionalCoinsText->gameObject()));

  StarsView* stars = page->_starsView->GetComponent<StarsView>();
  ASSERT_NE(stars, nullptr);
  ASSERT_EQ(stars->_stars.size(), 3u);
  auto row = [&] {
    std::vector<std::string> r;
    for (auto& s : stars->_stars) r.push_back(s->spriteName());
    return r;
  };
  const std::vector<std::string> none(3, StarsView::kMissing);
  EXPECT_EQ(row(), none);
  TemporarySaver::Instance().CollectedStars[1] = true;
  GoldStar::Collected.Raise(engine::Vector3{});
  EXPECT_EQ(row(), (std::vector<std::string>{StarsView::kMissing, StarsView::kHeld, StarsView::kMissing}));
  // A full restart clears the run's stars and counts an attempt.
  const int attempts = LevelManager::Attempts();
  LevelManager::RestartLevel(false);
  EXPECT_EQ(row(), none);
  EXPECT_EQ(LevelManager::Attempts(), attempts + 1);
  EXPECT_EQ(TextOf(page->_attemptsText), Texts::Attempt(attempts + 1));
}

TEST_F(GameRoadTest, TheFinishOpensTheEndOfLevelPopupAndAPopupNotInTheGameYetIsLoggedOnce) {
  GamePage* page = StartToGamePage(true);
  ASSERT_NE(page, nullptr);
  LevelManager::GameFinished.Raise();
  const auto& stack = BasePopup::Stack();
  const bool opened = !stack.empty() && stack.back().Name() == "EndGamePopup";
  // Before the popup is in the game the request is logged, once however often it comes.
  if (!opened) {
    LevelManager::GameFinished.Raise();
    EXPECT_EQ(log.Count("EndGamePopup is not in the game yet"), 1);
  }
  page->_pauseButton->Click.Raise();
  page->_pauseButton->Click.Raise();
  // Over a popup still opening, the request waits in the queue.
  const auto& queue = BasePopup::Queue();
  const bool pauseOpened =
      std::any_of(stack.begin(), stack.end(), [](const Type& t) { return t.Name() == "PausePopup"; }) ||
      std::any_of(queue.begin(), queue.end(), [](const auto& q) { return q.Type.Name() == "PausePopup"; });
  if (!pauseOpened) {
    EXPECT_EQ(log.Count("PausePopup is not in the game yet"), 1);
  }
  EXPECT_EQ(BasePopup::IsStackEmpty(), !opened && !pauseOpened);
}

TEST_F(GameRoadTest, InTheHardModeTheCountersHideAndEveryDeathGoesToAHardModePopup) {
  GamePage* page = StartToGamePage(true, true);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(Active(page->_pauseButton->gameObject()));
  EXPECT_FALSE(Active(page->_coinsIndicator->gameObject()));
  EXPECT_FALSE(Active(page->_starsView.Get()));
  EXPECT_FALSE(Active(page->_attemptsText->gameObject()));
  EXPECT_FALSE(Active(GameLivesView::Instance()->_container.Get()));

  // Checkpoint and lives would spend a life in the normal mode.
  TemporarySaver::Instance().CheckpointPosition = LevelManager::StartPoint() + engine::Vector3{4, 0.2f, 0};
  LevelManager::PlayerDeath.Raise();
  StepUntil([] { return false; }, 120);
  EXPECT_TRUE(restarts.empty());
  EXPECT_EQ(log.Count("[GamePage] Death: HardMode"), 1);
  // No restart left: the run ends in the hard-mode finish popup.
  EXPECT_TRUE(BasePopup::IsOpen<GamePlusLevelFinish>());
  page->_pauseButton->Click.Raise();
  EXPECT_FALSE(log.Has("PausePopup is not in the game yet"));
}

}  // namespace
