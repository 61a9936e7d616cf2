// Pictures of the hard mode drawn for real (offscreen GL) on the game's own road: the map
// with the run's character on planet 4, then over the planet's game page the finish popup
// after a completed planet and the game-over popup with its countdown running. Each
// picture must show its view's art; RR_KEEP_SHOTS=DIR keeps them for the docs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "core/CoreStartup.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/Modules.h"
#include "engine/gfx/Texture.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/run/ProgressBar.h"
#include "gameplay/run/TemporarySaver.h"
#include "gameplay/run/Tutorial.h"
#include "harness/LayerWiring.h"
#include "harness/UiScript.h"
#include "screens/GamePage.h"
#include "screens/Registration.h"
#include "screens/hardmode/GamePlusLevelFinish.h"
#include "screens/hardmode/GamePlusPage.h"
#include "screens/hardmode/HardModeGameOverPopup.h"
#include "screens/main/MainPage.h"
#include "screens/startup/SplashScreen.h"
#include "screens/startup/StartupTrace.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"

namespace {

using Tarnwick::UI::BasePage;
using Tarnwick::UI::BasePopup;

using testing_support::kDateReply;
constexpr int kWidth = 960, kHeight = 540;

class HardModeShotsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallGame();
    InstallStartupScenes();
  }
  void TearDown() override {
    GamePlusLevelFinish::ResetCallsForTests();
    HardModeGameOverPopup::ResetCallsForTests();
    // The view stacks outlive the game: leave them empty for the next test.
    Tarnwick::UI::BaseMessageBox::CloseAll(nullptr);
    Tarnwick::UI::BasePopup::CloseAll(nullptr);
    StepUntil([] { return Tarnwick::UI::BasePopup::IsStackEmpty(); }, 120);
    GamePlusController::SetIsActive(false);
    GamePlusController::IsWithoutCheck = false;
    engine::Application::Shutdown();
    engine::RenderSystem::SetDrawing(false);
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
  // Takes a picture through the script's own command and reads it back.
  std::shared_ptr<engine::gfx::Texture> Shot(const std::string& name) {
    const std::string path = dir.path() + "/" + name;
    const UiScript::Result r = UiScript::Run("wait 0.1\nshot " + path + "\n");
    EXPECT_EQ(r.code, UiScript::kPassed) << r.output;
    if (const char* keep = std::getenv("RR_KEEP_SHOTS"))
      std::filesystem::copy_file(path, std::string(keep) + "/" + name,
                                 std::filesystem::copy_options::overwrite_existing);
    return engine::gfx::Texture::LoadPNG(path);
  }
  // How many pixels are close to this colour.
  static int CountNear(const engine::gfx::Texture& t, int r, int g, int b, int tolerance = 40) {
    int n = 0;
    for (const auto& c : t.GetPixels32())
      n += std::abs(c.r - r) < tolerance && std::abs(c.g - g) < tolerance && std::abs(c.b - b) < tolerance;
    return n;
  }

  testing_support::LoopbackServer server{kDateReply};
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  std::vector<std::string> trace;
};

TEST_F(HardModeShotsTest, TheMapTheFinishAndTheGameOverAreDrawn) {
  Tarnwick::StartupTrace::Hook = [this](const std::string& step) { trace.push_back(step); };
  engine::AppConfig config;
  config.headless = true;
  config.width = kWidth;
  config.height = kHeight;
  config.dataDir = dir.path();
  config.firstScene = "Splash";
  config.assetsDir = RR_ASSETS_DIR;
  TimeManager::SetUrl(server.url());
  engine::RenderSystem::SetDrawing(true);
  ASSERT_TRUE(engine::Application::Init(config));
  if (!engine::RenderSystem::UseOffscreenGL(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL";
  Tutorial::SetIsOver(true);
  Tutorial::SetIsHardModeOver(true);
  ASSERT_TRUE(StepUntil([&] {
    auto* main = BasePage::GetPage<MainPage>();
    return main && main->State == ViewState::Open && !BasePage::IsTransitionInProgress();
  }));

  // The character chosen, then the run moves on to planet 4 with the page in sight.
  GamePlusController::IsWithoutCheck = true;
  BasePage::GetPage<MainPage>()->_hardModeButton->Click.Raise();
  ASSERT_EQ(UiScript::Run("await GamePlusPage\nwait 0.5\n").code, UiScript::kPassed);
  auto choice = Shot("hard-mode-choice.png");
  ASSERT_NE(choice, nullptr);
  GamePlusPage* page = BasePage::GetPage<GamePlusPage>();
  page->_selectCharacterButton->Click.Raise();
  GamePlusController::SetCurrentLevel(4);
  ASSERT_EQ(UiScript::Run("wait 3.6\n").code, UiScript::kPassed);
  auto map = Shot("hard-mode-page.png");
  ASSERT_NE(map, nullptr);
  // The lit orange ringed planets and the green play button are there.
  EXPECT_GT(CountNear(*map, 235, 125, 60), 200);

  page->_playButton->Click.Raise();
  ASSERT_EQ(UiScript::Run("await GamePage\nwait 0.5\n").code, UiScript::kPassed);
  // As in a run: the start button gone, the bar at the run's end.
  if (engine::GameObject* start = GamePage::StartButtonObject.Get()) start->SetActive(false);

  // The planet completed: the finish popup over the game page. Nothing leaves it here.
  auto& f = GamePlusLevelFinish::Out();
  f.openMapPage = [] {};
  f.closeGame = [] {};
  f.addScore = [](int) {};
  TemporarySaver::Instance().LevelIndex = 4;
  // The bar as it stands at the finish line, no longer following the runner.
  if (ProgressBar* bar = BasePage::GetPage<GamePage>()->_progressBar.Get()) {
    bar->inited = false;
    bar->_percentText->SetValue("100%");
    bar->_progressbarSprite->SetClipTopRight({1, 1});
  }
  ProgressBar::Progress = 100;
  Tarnwick::UI::PopupManager::Open<GamePlusLevelFinish>();
  ASSERT_EQ(UiScript::Run("await GamePlusLevelFinish\nwait 0.3\n").code, UiScript::kPassed);
  auto won = Shot("hard-mode-finish.png");
  ASSERT_NE(won, nullptr);
  // The crown's gold.
  EXPECT_GT(CountNear(*won, 250, 196, 40), 100);
  BasePopup::Close(Tarnwick::UI::Type::Of<GamePlusLevelFinish>());
  StepUntil([] { return BasePopup::IsStackEmpty(); }, 120);

  // A death on planet 5 with a restart left, part of the way in: the ring three seconds in.
  if (ProgressBar* bar = BasePage::GetPage<GamePage>()->_progressBar.Get()) {
    bar->_percentText->SetValue("62%");
    bar->_progressbarSprite->SetClipTopRight({0.62f, 1});
  }
  auto& g = HardModeGameOverPopup::Out();
  g.openFinish = [] {};
  Tarnwick::UI::PopupManager::Open<HardModeGameOverPopup>();
  ASSERT_EQ(UiScript::Run("await HardModeGameOverPopup\nwait 3\n").code, UiScript::kPassed);
  auto over = Shot("hard-mode-game-over.png");
  ASSERT_NE(over, nullptr);
  // Lit beads and dark ones both show.
  EXPECT_GT(CountNear(*over, 250, 80, 120, 50), 50);
}

}  // namespace
