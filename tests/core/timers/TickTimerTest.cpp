#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TimerFixture.h"
#include "core/GlobalTimer.h"
#include "core/TickTimer.h"
#include "engine/Application.h"

namespace timers_test {
namespace {

// A countdown that records what it reports.
struct Recorder {
  std::vector<float> ticks;
  int completes = 0;
  std::unique_ptr<TickTimer> Make(float seconds) {
    return std::make_unique<TickTimer>(
        seconds, [this] { ++completes; }, [this](float s) { ticks.push_back(s); });
  }
};

// Countdown rules on hand-raised global ticks.
TEST(TickTimer, CountsDownOneSecondPerTickAndCompletesOnce) {
  struct Case {
    float seconds;
    std::vector<float> expectedTicks;
  };
  const Case cases[] = {
      {3, {2, 1, 0}},
      {0.5f, {0}},  // reported as 0, never below
      {1, {0}},
  };
  for (const Case& c : cases) {
    Recorder r;
    auto timer = r.Make(c.seconds);
    timer->Start();
    for (int i = 0; i < 5; ++i) GlobalTimer::Tick();
    EXPECT_EQ(r.ticks, c.expectedTicks) << c.seconds;
    EXPECT_EQ(r.completes, 1) << c.seconds;
    EXPECT_TRUE(timer->TimerStopped());
  }
}

TEST(TickTimer, NotStartedOrStoppedCountdownIgnoresTicks) {
  Recorder r;
  auto timer = r.Make(3);
  GlobalTimer::Tick();
  EXPECT_TRUE(r.ticks.empty()) << "not counting before Start";
  timer->Start();
  GlobalTimer::Tick();
  timer->Stop();
  GlobalTimer::Tick();
  GlobalTimer::SecondsChangeInPause(1e6f);
  EXPECT_EQ(r.ticks, std::vector<float>{2});
  EXPECT_EQ(r.completes, 0) << "Stop never completes";

  // A stopped countdown stays stopped, even when started again.
  timer->Start();
  GlobalTimer::Tick();
  EXPECT_EQ(r.ticks.size(), 1u);
}

TEST(TickTimer, TickHandlerThatStopsTheCountdownPreventsComplete) {
  int completes = 0;
  std::unique_ptr<TickTimer> timer;
  timer = std::make_unique<TickTimer>(
      1, [&] { ++completes; }, [&](float) { timer->Stop(); });
  timer->Start();
  GlobalTimer::Tick();
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(timer->TimerStopped());
}

TEST(TickTimer, OwnerMayReplaceTheCountdownFromItsOwnHandlers) {
  // Owners restart by making a new countdown, often from Complete; the old one is
  // destroyed while its handler runs.
  int made = 1;
  std::unique_ptr<TickTimer> timer;
  std::function<void()> restart = [&] {
    ++made;
    timer = std::make_unique<TickTimer>(1, made < 4 ? restart : nullptr, [&](float) {});
    timer->Start();
  };
  timer = std::make_unique<TickTimer>(1, restart, nullptr);
  timer->Start();
  for (int i = 0; i < 5; ++i) GlobalTimer::Tick();
  EXPECT_EQ(made, 4);

  // Dropped from a tick handler, too; and a destroyed countdown hears nothing more.
  timer = std::make_unique<TickTimer>(5, nullptr, [&](float) { timer.reset(); });
  timer->Start();
  GlobalTimer::Tick();
  EXPECT_EQ(timer, nullptr);
  GlobalTimer::Tick();
  GlobalTimer::SecondsChangeInPause(0);
}

TEST(TickTimer, AddMovesRemainingTimeAndDeadline) {
  double uptime = 100;
  engine::DeviceUptime::SetSourceForTests([&] { return uptime; });
  Recorder r;
  auto timer = r.Make(3600);
  timer->Start();
  EXPECT_FLOAT_EQ(timer->FinishSecondsSinceStartup(), 3700);
  timer->Add(-1800);
  EXPECT_FLOAT_EQ(timer->Seconds(), 1800);
  EXPECT_FLOAT_EQ(timer->FinishSecondsSinceStartup(), 1900);
  uptime = 110;
  GlobalTimer::SecondsChangeInPause(static_cast<float>(uptime));
  EXPECT_EQ(r.ticks, std::vector<float>{1789}) << "recomputed from the moved deadline, then one tick";
  engine::DeviceUptime::SetSourceForTests(nullptr);
}

// Pause and resume through the application, with the device uptime moved by hand.
class CountdownAcrossPause : public TimerTest {
 protected:
  void SetUp() override {
    TimerTest::SetUp();
    GlobalTimer::Start();
  }
};

TEST_F(CountdownAcrossPause, ResumeRecomputesFromTheUptimeDeadline) {
  struct Case {
    const char* what;
    float seconds;
    double pausedFor;
    std::vector<float> ticksOnResume;
    int completes;
  };
  const Case cases[] = {
      {"paused 100 s of 300", 300, 100, {199}, 0},
      // The player moved the device clock while away: uptime only counts what passed.
      {"clock moved, 5 s passed", 300, 5, {294}, 0},
      {"deadline passed in the pause", 30, 100, {0}, 1},
  };
  for (const Case& c : cases) {
    Recorder r;
    auto timer = r.Make(c.seconds);
    timer->Start();
    engine::Application::SetPaused(true);
    StepSeconds(3);
    EXPECT_TRUE(r.ticks.empty()) << c.what << ": no tick between pause and resume";
    uptime += c.pausedFor;
    engine::Application::SetPaused(false);
    EXPECT_EQ(r.ticks, c.ticksOnResume) << c.what;
    EXPECT_EQ(r.completes, c.completes) << c.what;
    timer->Stop();
  }
}

TEST_F(CountdownAcrossPause, RunsOnTheRealTick) {
  Recorder r;
  auto timer = r.Make(2);
  timer->Start();
  StepSeconds(2, 5);
  EXPECT_EQ(r.ticks, (std::vector<float>{1, 0}));
  EXPECT_EQ(r.completes, 1);
}

}  // namespace
}  // namespace timers_test
