#pragma once
// A headless application whose trusted time and device uptime the test sets by hand,
// with the rewards' process-wide state put back after each test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/GlobalTimer.h"
#include "core/TimeManager.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "meta/MetaHooks.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/rewards/DailyBonusStorage.h"
#include "meta/rewards/DailyController.h"
#include "meta/rewards/DailyQuestsController.h"
#include "meta/rewards/FreeChestController.h"
#include "support/TestSupport.h"

namespace rewards_test {

using Tarnwick::DateTime;
using Tarnwick::DateTimeKind;
using Tarnwick::Clock::kTicksPerSecond;

inline DateTime At(int y, int mo, int d, int h, int mi, int s = 0) {
  int64_t ticks = 0;
  EXPECT_TRUE(Tarnwick::Clock::MakeTicks(y, mo, d, h, mi, s, ticks));
  return {ticks, DateTimeKind::Local};
}
inline DateTime Plus(DateTime t, double seconds) {
  t.Ticks += static_cast<int64_t>(seconds * kTicksPerSecond);
  return t;
}

class RewardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DeviceUptime::SetSourceForTests([this] { return uptime; });
    TimeManager::CurrentTime();  // its uptime baseline is taken on first use
    SetNow(At(2026, 3, 5, 10, 0));
    auto& hooks = MetaHooks::Get();
    hooks = {};
    hooks.ShowIndicator = [this](const std::string& s) { shown.push_back(s); };
    hooks.HideIndicator = [this](const std::string& s) { hidden.push_back(s); };
    hooks.IsTutorialOver = [this] { return tutorialOver; };
    hooks.OpenChestPopup = [this] { ++chestsOpened; };
    DailyQuestsController::Random().seed(7);
  }
  void TearDown() override {
    DailyQuestsController::Data.reset();
    BoostersManager::Data.Clear();
    FreeChestController::Shutdown();
    DailyController::Shutdown();
    DailyBonusStorage::ResetForTests();
    // Tests subscribe with handlers that capture their locals.
    DailyQuestsController::StartTimer.Clear();
    DailyQuestsController::QuestChanged.Clear();
    DailyQuestsController::QuestCompleted.Clear();
    DailyController::Changed.Clear();
    MetaHooks::Get() = {};
    TimeManager::LoadTime = {};
    engine::DeviceUptime::SetSourceForTests(nullptr);
  }

  // Trusted time is now t, and follows the uptime from here.
  void SetNow(DateTime t) {
    TimeManager::LoadTime = t;
    TimeManager::_loadTime = DeviceUptime::GetUptime();
  }
  DateTime Now() const { return TimeManager::CurrentTime(); }
  // Time passes in the game: uptime and ticks.
  void Tick(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      uptime += 1;
      GlobalTimer::Tick();
    }
  }
  // The process ends; what remains is the files and the preferences.
  void Restart() {
    DailyQuestsController::Data.reset();
    BoostersManager::Data.Clear();
    FreeChestController::Shutdown();
    DailyController::Shutdown();
  }
  std::string File(const char* name) const { return app.dataDir() + name; }

  // The game's own assets (the daily calendar among them), whatever the working folder.
  struct Assets {
    Assets() { setenv("RR_ASSETS_DIR", RR_ASSETS_DIR, 1); }
  } assets;
  testing_support::HeadlessApp app;
  double uptime = 5000;
  bool tutorialOver = true;
  int chestsOpened = 0;
  std::vector<std::string> shown, hidden;
};

}  // namespace rewards_test
