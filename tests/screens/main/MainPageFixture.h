#pragma once
// The game started headless in this process up to its open main page, on a fresh data
// folder with the tutorial over; `prepare` runs on the loaded game before the page opens
// (the loading page has read every store by then).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "core/CoreStartup.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/Modules.h"
#include "engine/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "gameplay/run/Tutorial.h"
#include "harness/LayerWiring.h"
#include "meta/characters/CharactersManager.h"
#include "screens/GamePage.h"
#include "screens/Registration.h"
#include "screens/main/MainPage.h"
#include "screens/main/ViewsByName.h"
#include "screens/startup/SplashScreen.h"
#include "screens/startup/StartupTrace.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"
#include "ui/views/PageManager.h"

class MainPageFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallGame();
    InstallStartupScenes();
  }
  void SetUp() override {
    Tarnwick::StartupTrace::Hook = [this](const std::string& step) { trace.push_back(step); };
    ViewsByName::ForgetLogged();
  }
  void TearDown() override {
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
  // Game seconds at the loop's own pace.
  void StepFor(float seconds) {
    const float until = engine::Time::time() + seconds;
    StepUntil([&] { return engine::Time::time() >= until; });
  }
  static bool Settled() { return !Tarnwick::UI::BasePage::IsTransitionInProgress(); }

  // Starts the game and returns the open main page, or null; prepare runs once the
  // loading page has read every store and before the views are made.
  MainPage* StartToMainPage(const std::function<void()>& prepare = nullptr) {
    engine::AppConfig config;
    config.headless = true;
    config.dataDir = dir.path();
    config.firstScene = "Splash";
    config.assetsDir = RR_ASSETS_DIR;
    config.width = screenWidth;
    config.height = screenHeight;
    TimeManager::SetUrl(noTimeServer.url());
    // The characters are loaded once per process; each start reads its own folder's.
    CharactersManager::ResetForTests();
    if (!engine::Application::Init(config)) return nullptr;
    Tutorial::SetIsOver(true);
    // Run at the moment the stores are loaded and the views not yet made.
    Tarnwick::StartupTrace::Hook = [this, prepare](const std::string& step) {
      trace.push_back(step);
      if (step == "Loading.PageManager.LoadAll" && prepare) prepare();
    };
    if (!StepUntil([&] { return Tarnwick::UI::BasePage::IsOpened<MainPage>() && Settled(); })) return nullptr;
    return Tarnwick::UI::BasePage::GetPage<MainPage>();
  }

  // A fresh installation: the loading page opens the tutorial's level 1.
  bool StartToTutorialLevel() {
    engine::AppConfig config;
    config.headless = true;
    config.dataDir = dir.path();
    config.firstScene = "Splash";
    config.assetsDir = RR_ASSETS_DIR;
    config.width = screenWidth;
    config.height = screenHeight;
    TimeManager::SetUrl(noTimeServer.url());
    CharactersManager::ResetForTests();
    if (!engine::Application::Init(config)) return false;
    Tutorial::SetIsOver(false);
    return StepUntil([&] { return Tarnwick::UI::BasePage::IsOpened<GamePage>() && Settled(); });
  }

  // Leaves for a level and comes back the way the end-of-level popup does.
  bool ReturnFromLevel(int level, bool won) {
    Tarnwick::UI::PageManager::Open<GamePage>(Tarnwick::UI::MakeViewParam(GamePage::kLevelIndexKey, level));
    if (!StepUntil([&] { return Tarnwick::UI::BasePage::IsOpened<GamePage>() && Settled(); })) return false;
    auto param = Tarnwick::UI::MakeViewParam("LevelIndex", level);
    param->Add("UnlockLevel", won);
    Tarnwick::UI::PageManager::Open<MainPage>(param);
    return StepUntil([&] { return Tarnwick::UI::BasePage::IsOpened<MainPage>() && Settled(); });
  }

  // Without network time the device clock counts, as in the game on this machine (the
  // lives' restore clock must agree between this process and the program, and the time
  // keeper remembers its first answer for the whole process).
  testing_support::LoopbackServer noTimeServer{
      "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"};
  // The landscape screen the game's UI runs at; a test may ask for another.
  int screenWidth = 960, screenHeight = 540;
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  std::vector<std::string> trace;
};
