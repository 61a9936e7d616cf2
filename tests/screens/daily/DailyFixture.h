#pragma once
// The two daily popups loaded from their templates on a headless game whose trusted time
// and device uptime the test sets by hand; videos and the chest popup are recorded, and
// the coins fly for real, so the balance shows what a claim banked.
#include <functional>
#include <string>
#include <vector>

#include "../messages/EngineModules.h"
#include "../views/ScreensFixture.h"
#include "core/Clock.h"
#include "core/GlobalTimer.h"
#include "core/PrefsSerializer.h"
#include "core/TimeManager.h"
#include "meta/MetaHooks.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/rewards/DailyBonusStorage.h"
#include "meta/rewards/DailyController.h"
#include "meta/rewards/DailyQuestsController.h"
#include "screens/daily/DailyCalls.h"
#include "text/component/Text.h"
#include "ui/views/BaseMessageBox.h"

namespace daily_test {

using Tarnwick::DateTime;
using Tarnwick::Clock::kTicksPerSecond;

inline DateTime At(int y, int mo, int d, int h, int mi, int s = 0) {
  int64_t ticks = 0;
  EXPECT_TRUE(Tarnwick::Clock::MakeTicks(y, mo, d, h, mi, s, ticks));
  return {ticks, Tarnwick::DateTimeKind::Local};
}
inline DateTime Plus(DateTime t, double seconds) {
  t.Ticks += static_cast<int64_t>(seconds * kTicksPerSecond);
  return t;
}

class DailyTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    engine::DeviceUptime::SetSourceForTests([this] { return uptime; });
    TimeManager::CurrentTime();  // its uptime baseline is taken on first use
    SetNow(At(2026, 3, 5, 10, 0));
    auto& hooks = MetaHooks::Get();
    hooks.ShowIndicator = [this](const std::string& s) { shown.push_back(s); };
    hooks.HideIndicator = [this](const std::string& s) { hidden.push_back(s); };
    auto& out = DailyCalls::Out();
    out.showVideo = [this](std::function<void(bool)> completed, std::function<void()>) {
      ++videos;
      video = std::move(completed);
    };
    out.openChest = [this](bool doubled) { chests.push_back(doubled); };
  }
  void TearDown() override {
    app.Step(60);
    Tarnwick::UI::BaseMessageBox::CloseAll(nullptr);
    Tarnwick::UI::BasePopup::CloseAll(nullptr);
    app.Step(60);
    DailyCalls::Reset();
    DailyQuestsController::Data.reset();
    DailyController::Shutdown();
    BoostersManager::Data.Clear();
    MetaHooks::Get().ShowIndicator = nullptr;
    MetaHooks::Get().HideIndicator = nullptr;
    TimeManager::LoadTime = {};
    engine::DeviceUptime::SetSourceForTests(nullptr);
    ScreensTest::TearDown();
  }

  // Trusted time is now t, and follows the uptime from here.
  void SetNow(DateTime t) {
    TimeManager::LoadTime = t;
    TimeManager::_loadTime = ::DeviceUptime::GetUptime();
  }
  DateTime Now() const { return TimeManager::CurrentTime(); }
  // Whole seconds of the game clock: uptime and the global ticks that drive countdowns.
  void Tick(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      uptime += 1;
      GlobalTimer::Tick();
    }
  }
  // Answers the last video request.
  void AnswerVideo(bool watched) {
    ASSERT_TRUE(video) << "no video was asked for";
    auto answer = std::exchange(video, nullptr);
    answer(watched);
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& s : analytics->sent) n += s.name == event;
    return n;
  }
  static bool Active(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
  static bool Active(engine::Transform* t) { return t && t->gameObject()->activeSelf(); }
  static std::string Value(const engine::Handle<Tarnwick::UI::Text>& t) { return t.Get() ? t->Value() : "?"; }

  float uptime = 1000;
  std::vector<std::string> shown, hidden;
  int videos = 0;
  std::function<void(bool)> video;
  std::vector<bool> chests;
};

}  // namespace daily_test
