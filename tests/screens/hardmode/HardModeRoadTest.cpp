// The hard mode on the game's own road: the game started headless onto the main page, its
// hard-mode button (the star gate) opening the map, a character chosen and play tapped by
// a UI script, the planet's level opening on the game page; and the planet change played
// with touch input off.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "core/CoreStartup.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Modules.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/ProgressBar.h"
#include "gameplay/run/Tutorial.h"
#include "harness/LayerWiring.h"
#include "harness/UiScript.h"
#include "meta/characters/CharactersManager.h"
#include "screens/GamePage.h"
#include "screens/Registration.h"
#include "screens/customization/CharacterList.h"
#include "screens/hardmode/GamePlusLevelFinish.h"
#include "screens/hardmode/GamePlusPage.h"
#include "screens/main/MainPage.h"
#include "screens/messages/Monolog.h"
#include "screens/startup/SplashScreen.h"
#include "screens/startup/StartupTrace.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"
#include "text/catalogue/Texts.h"
#include "ui/core/InputManager.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"

namespace {

using Tarnwick::UI::BasePage;
using Tarnwick::UI::BasePopup;

using testing_support::kDateReply;

class HardModeRoadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallGame();
    InstallStartupScenes();
  }
  void SetUp() override {
    Tarnwick::StartupTrace::Hook = [this](const std::string& step) { trace.push_back(step); };
    engine::AppConfig config;
    config.headless = true;
    config.width = 960;
    config.height = 540;
    config.dataDir = dir.path();
    config.firstScene = "Splash";
    config.assetsDir = RR_ASSETS_DIR;
    TimeManager::SetUrl(server.url());
    ASSERT_TRUE(engine::Application::Init(config));
    Tutorial::SetIsOver(true);
    Tutorial::SetIsHardModeOver(true);
    ASSERT_TRUE(StepUntil([&] {
      auto* main = BasePage::GetPage<MainPage>();
      return main && main->State == ViewState::Open && !BasePage::IsTransitionInProgress();
    }));
  }
  void TearDown() override {
    // The view stacks outlive the game: leave them empty for the next test.
    Tarnwick::UI::BaseMessageBox::CloseAll(nullptr);
    Tarnwick::UI::BasePopup::CloseAll(nullptr);
    StepUntil([] { return Tarnwick::UI::BasePopup::IsStackEmpty(); }, 120);
    GamePlusController::SetIsActive(false);
    GamePlusController::IsWithoutCheck = false;
    engine::Application::Shutdown();
    Tarnwick::StartupTrace::Hook = nullptr;
    if (HasFailure())
      for (const auto& e : log.entries()) std::cerr << "  log: " << e.message << "\n";
  }
  bool StepUntil(const std::function<bool()>& done, int frames = 6000) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      if (!engine::Application::Step()) return false;
    }
    return done();
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine::Application::Step();
  }
  // The main page's hard-mode button; the map when it opens.
  GamePlusPage* OpenMap() {
    BasePage::GetPage<MainPage>()->_hardModeButton->Click.Raise();
    StepUntil(
        [] {
          auto* p = BasePage::GetPage<GamePlusPage>();
          return p && p->State == ViewState::Open && !BasePage::IsTransitionInProgress();
        },
        300);
    auto* p = BasePage::GetPage<GamePlusPage>();
    return p && p->State == ViewState::Open ? p : nullptr;
  }
  // The message of the monolog on screen, or "" when none is open.
  static std::string MonologText() {
    if (!UiScript::IsViewOpen("Monolog")) return "";
    Monolog* m = Tarnwick::UI::BaseMessageBox::Get<Monolog>();
    return m ? m->_messageText->Value() : "";
  }
  void CloseMonolog() {
    Monolog* m = Tarnwick::UI::BaseMessageBox::Get<Monolog>();
    if (m) m->_closeButton->Click.Raise();
    Seconds(0.8f);
  }
  // How many times the primary analytics service was sent the event (the desktop writes
  // each as a line of the data folder's analytics.jsonl).
  int Sent(const std::string& event) const {
    std::ifstream in(dir.path() + "/analytics.jsonl");
    int n = 0;
    for (std::string line; std::getline(in, line);)
      n += line.find("\"sdk\":\"primary\"") != std::string::npos &&
           line.find("\"event\":\"" + event + "\"") != std::string::npos;
    return n;
  }
  static bool InputOn() {
    auto* input = Tarnwick::UI::InputManager::Instance();
    return input && input->IsInputEnabled();
  }

  testing_support::LoopbackServer server{kDateReply};
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  std::vector<std::string> trace;
};

TEST_F(HardModeRoadTest, ThirtyStarsOpenTheMapAndTwentyNineDoNot) {
  // 29 stars: a message, no map, the mode stays off.
  for (int level = 1; level <= 10; ++level) LevelsController::UpdateStars(level, {true, true, level != 10});
  ASSERT_EQ(LevelsController::GetTotalStarsCount(), 29);
  EXPECT_EQ(OpenMap(), nullptr);
  EXPECT_FALSE(GamePlusController::IsActive());
  EXPECT_TRUE(UiScript::IsViewOpen("Monolog"));
  Tarnwick::UI::BaseMessageBox::CloseAll(nullptr);
  Seconds(1);
  LevelsController::UpdateStars(10, {true, true, true});
  ASSERT_NE(OpenMap(), nullptr);
  EXPECT_TRUE(GamePlusController::IsActive());
}

TEST_F(HardModeRoadTest, TheDebugSwitchOpensTheMapWithoutTheStars) {
  GamePlusController::IsWithoutCheck = true;
  Tutorial::SetIsLeaderboardShown(true);
  ASSERT_NE(OpenMap(), nullptr);
  // The settings and the leaderboard open over the map and close back to it.
  const UiScript::Result side = UiScript::Run(
      "tap GamePlusPage/Settings\nawait SettingsPopup\nback\nwait 0.6\n"
      "tap GamePlusPage/Leaderboard\nawait LeaderboardPopup\nback\nwait 0.6\n");
  ASSERT_EQ(side.code, UiScript::kPassed) << side.output;
  // Back asks first; yes leaves the hard mode for the main page.
  ASSERT_EQ(UiScript::Run("back\nawait Dialog\ntap Dialog/Positive\nawait MainPage\n").code,
            UiScript::kPassed);
  EXPECT_FALSE(GamePlusController::IsActive());
}

TEST_F(HardModeRoadTest, ChoosingACharacterAndPlayStartsThePlanetOnTheGamePage) {
  GamePlusController::IsWithoutCheck = true;
  GamePlusController::SetCurrentLevel(1);
  GamePlusPage* page = OpenMap();
  ASSERT_NE(page, nullptr);
  // No run under way: the choice, not play.
  EXPECT_TRUE(page->_selectCharacterButton->gameObject()->activeInHierarchy());
  EXPECT_FALSE(page->_playButton->gameObject()->activeInHierarchy());
  const UiScript::Result r = UiScript::Run(
      "tap GamePlusPage/Select\n"
      "wait 0.2\n"
      "tap GamePlusPage/Play\n"
      "expect GamePage 5\n");
  EXPECT_EQ(r.code, UiScript::kPassed) << r.output;
  EXPECT_TRUE(GamePlusController::IsGameStarted());
  EXPECT_EQ(Sent("game_plus_enter"), 1);
  EXPECT_EQ(Sent("game_plus_start_level"), 1);
  GamePage* game = BasePage::GetPage<GamePage>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->_currentLevel, 1);
  // The hard mode's game page: no pause.
  EXPECT_FALSE(game->_pauseButton->gameObject()->activeSelf());
}

// The carousel lists the available characters in their order, opens on the run's
// character, steps with its arrows and gives the select button the one it shows.
TEST_F(HardModeRoadTest, TheCarouselOpensOnTheRunsCharacterAndSelectTakesTheOneShown) {
  GamePlusController::IsWithoutCheck = true;
  GamePlusController::SetIsGameStarted(false);
  CharactersManager::SetCharacterAvailable(CharacterType::FoxyHair, true);
  CharactersManager::SetCharacterAvailable(CharacterType::Geisha, true);
  GamePlusController::SetCurrentCharacter(CharacterType::Geisha);
  GamePlusPage* page = OpenMap();
  ASSERT_NE(page, nullptr);
  CharacterList* list = page->_characterListView.Get();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(page->ListByType, (std::vector<CharacterType>{CharacterType::MusicBoy, CharacterType::FoxyHair,
                                                          CharacterType::Geisha}));
  EXPECT_EQ(page->Current(), CharacterType::Geisha);
  EXPECT_TRUE(list->_leftButton->gameObject()->activeSelf());
  EXPECT_FALSE(list->_rightButton->gameObject()->activeSelf());
  const UiScript::Result r = UiScript::Run(
      "tap GamePlusPage/CharacterChoice/Previous\n"
      "wait 1\n"
      "tap GamePlusPage/Select\n"
      "wait 0.2\n");
  EXPECT_EQ(r.code, UiScript::kPassed) << r.output;
  EXPECT_EQ(GamePlusController::CurrentCharacter(), CharacterType::FoxyHair) << r.output;
  EXPECT_TRUE(GamePlusController::IsGameStarted());
  EXPECT_FALSE(list->gameObject()->activeInHierarchy());
  EXPECT_TRUE(page->_playButton->gameObject()->activeInHierarchy());
  CharactersManager::SetCharacterAvailable(CharacterType::FoxyHair, false);
  CharactersManager::SetCharacterAvailable(CharacterType::Geisha, false);
  GamePlusController::SetCurrentCharacter(CharacterType::MusicBoy);
}

TEST_F(HardModeRoadTest, APlanetChangeIsPlayedWithInputOffForItsLength) {
  GamePlusController::IsWithoutCheck = true;
  GamePlusController::SetIsGameStarted(true);
  GamePlusController::SetCurrentLevel(3);
  GamePlusPage* page = OpenMap();
  ASSERT_NE(page, nullptr);
  // Planet 3 became current while the map was away: the change plays once it is seen.
  Seconds(3.5f);
  ASSERT_TRUE(page->Planet(3)->IsActive);
  GamePlusController::SetCurrentLevel(4);
  EXPECT_FALSE(InputOn());
  // The back key is no touch: it still asks to leave, and the change still gives input back.
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  Seconds(0.05f);
  engine::Input::InjectKey(engine::KeyCode::Escape, false);
  Seconds(0.5f);
  EXPECT_TRUE(UiScript::IsViewOpen("Dialog"));
  Seconds(2.65f);
  EXPECT_FALSE(InputOn()) << "the change lasts 3.3 s";
  Seconds(0.2f);
  EXPECT_TRUE(InputOn());
  Tarnwick::UI::BaseMessageBox::CloseLast();
  Seconds(0.5f);
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(page->Planet(i)->_checkSprite->gameObject()->activeSelf(), i < 4);
    EXPECT_EQ(page->Planet(i)->IsActive, i == 4);
  }
}

TEST_F(HardModeRoadTest, TheFirstVisitTeachesTheChoiceOnceAndTheNextVisitsDoNot) {
  Tutorial::SetIsHardModeOver(false);
  GamePlusController::IsWithoutCheck = true;
  GamePlusPage* page = OpenMap();
  ASSERT_NE(page, nullptr);
  Seconds(0.5f);
  EXPECT_EQ(MonologText(), Texts::Info::CharacterSelect1());
  CloseMonolog();
  page->_selectCharacterButton->Click.Raise();
  Seconds(0.5f);
  EXPECT_EQ(MonologText(), Texts::Info::CharacterSelect2());
  EXPECT_FALSE(Tutorial::IsHardModeOver());
  CloseMonolog();
  EXPECT_TRUE(Tutorial::IsHardModeOver());
  EXPECT_EQ(MonologText(), Texts::Info::Leaderboard2());
  CloseMonolog();
  // Back to the main page and in again: no lesson this time. The dialog still takes its
  // tap: lifting the lesson's touch limit gives the UI camera back all its layers.
  const UiScript::Result back =
      UiScript::Run("back\nawait Dialog\ntap Dialog/Positive\nawait MainPage\nwait 0.5\n");
  ASSERT_EQ(back.code, UiScript::kPassed) << back.output;
  ASSERT_NE(OpenMap(), nullptr);
  Seconds(0.5f);
  EXPECT_EQ(MonologText(), "");
  EXPECT_EQ(Sent("game_plus_unlocked"), 1);
  EXPECT_EQ(Sent("game_plus_leaved"), 1);
  EXPECT_EQ(Sent("back_pressed"), 1);
}

TEST_F(HardModeRoadTest, ADeathWithoutARestartSendsTheRunBackToPlanetOneAndTheChoice) {
  GamePlusController::IsWithoutCheck = true;
  GamePlusController::SetIsGameStarted(true);
  GamePlusController::SetCurrentLevel(3);
  GamePlusPage* page = OpenMap();
  ASSERT_NE(page, nullptr);
  Seconds(3.5f);
  ASSERT_EQ(UiScript::Run("tap GamePlusPage/Play\nawait GamePage\nwait 0.5\n").code, UiScript::kPassed);
  // The runner dies on planet 3: the finish popup says so and its next button goes back.
  ProgressBar::Progress = 40;
  LevelManager::PlayerDeath.Raise();
  ASSERT_EQ(UiScript::Run("await GamePlusLevelFinish\n").code, UiScript::kPassed);
  EXPECT_EQ(BasePopup::Get<GamePlusLevelFinish>()->_levelText->Value(), Texts::Messages::LevelFailedPlus(3));
  ASSERT_EQ(UiScript::Run("tap GamePlusLevelFinish/Container/Next\nawait GamePlusPage\nwait 3.5\n").code,
            UiScript::kPassed);
  EXPECT_EQ(GamePlusController::CurrentLevel(), 1);
  EXPECT_FALSE(GamePlusController::IsGameStarted());
  EXPECT_TRUE(page->_selectCharacterButton->gameObject()->activeInHierarchy());
  EXPECT_FALSE(page->_playButton->gameObject()->activeInHierarchy());
  EXPECT_TRUE(page->Planet(1)->IsActive);
  EXPECT_FALSE(page->Planet(3)->IsActive);
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(page->Planet(i)->_checkSprite->gameObject()->activeSelf()) << i;
}

TEST_F(HardModeRoadTest, AfterTheTenthPlanetEveryVisitShowsTheLeaderboardThenTheCongratulation) {
  GamePlusController::IsWithoutCheck = true;
  GamePlusController::SetIsGameStarted(true);
  GamePlusController::SetCurrentLevel(10);
  GamePlusController::IsFinished = true;
  Tutorial::SetIsLeaderboardShown(true);  // no leaderboard lesson in between
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    ASSERT_NE(OpenMap(), nullptr);
    // Three victory slides, then the leaderboard; the congratulation once it has closed.
    const UiScript::Result board = UiScript::Run(
        "await InfoWindow\nwait 0.3\nback\nwait 0.8\nback\nwait 0.8\nback\n"
        "await LeaderboardPopup\nwait 0.5\nback\nwait 1\n");
    ASSERT_EQ(board.code, UiScript::kPassed) << board.output;
    EXPECT_EQ(MonologText(), Texts::Info::GamePlusFinished()) << board.output;
    CloseMonolog();
    ASSERT_EQ(UiScript::Run("back\nawait Dialog\ntap Dialog/Positive\nawait MainPage\nwait 0.5\n").code,
              UiScript::kPassed);
  }
}

}  // namespace
