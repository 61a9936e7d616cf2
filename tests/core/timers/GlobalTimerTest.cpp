/*
 * Checks a repeating one-second tick and the uptime report sent when the application resumes. The
 * fixture subscribes to both events before it starts the timer, and the tests then step game time,
 * pause, stop or quit and compare the counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TimerFixture.h"
#include "core/GlobalTimer.h"
#include "engine/Application.h"
#include "engine/Time.h"

namespace timers_test {
namespace {

class GlobalTimerTest : public TimerTest {
 protected:
  void SetUp() override {
    TimerTest::SetUp();
    GlobalTimer::Tick.Add([this] { ++ticks; });
    GlobalTimer::SecondsChangeInPause.Add([this](float u) { resumes.push_back(u); });
    GlobalTimer::Start();
  }
  int ticks = 0;
  std::vector<float> resumes;
};

TEST_F(GlobalTimerTest, TicksOncePerSecondOfGameTime) {
  StepSeconds(0.9);
  EXPECT_EQ(ticks, 0) << "the first tick comes one second after the start";
  StepSeconds(0.2);
  EXPECT_EQ(ticks, 1);
  StepSeconds(3);
  // 0.9 + 0.2 + 3 gives 4.1 seconds since the start, hence four ticks.
  EXPECT_EQ(ticks, 4);
}

TEST_F(GlobalTimerTest, NoTickWhilePausedAndResumeReportsUptime) {
  StepSeconds(1.5);
  ASSERT_EQ(ticks, 1);
  engine::Application::SetPaused(true);
  StepSeconds(5);
  EXPECT_EQ(ticks, 1) << "ticks that fall into a pause are dropped";
  EXPECT_TRUE(resumes.empty());

  uptime += 600;
  engine::Application::SetPaused(false);
  ASSERT_EQ(resumes.size(), 1u);
  // The report is the uptime itself, not the length of the pause: the 600 seconds just added bring
  // it to 5600.
  EXPECT_FLOAT_EQ(resumes[0], 5600.0f);
  StepSeconds(1.1);
  EXPECT_EQ(ticks, 2) << "ticking goes on after the resume";
}

TEST_F(GlobalTimerTest, TimeScaleZeroFreezesTheTick) {
  engine::Time::SetTimeScale(0);
  StepSeconds(3);
  EXPECT_EQ(ticks, 0);
  engine::Time::SetTimeScale(1);
  // The frozen three seconds are not made up for: one tick follows, not four.
  StepSeconds(1.1);
  EXPECT_EQ(ticks, 1);
}

TEST_F(GlobalTimerTest, StopAndQuitEndTheRoutine) {
  StepSeconds(1.1);
  ASSERT_EQ(ticks, 1);
  GlobalTimer::Stop();
  StepSeconds(3);
  EXPECT_EQ(ticks, 1);

  // A new start restarts ticking; quitting stops it for good.
  GlobalTimer::Start();
  StepSeconds(1.1);
  EXPECT_EQ(ticks, 2);
  engine::Application::Quit();
  app.Step(1);
  EXPECT_TRUE(GlobalTimer::_timerStoped);
}

TEST_F(GlobalTimerTest, SecondStartDoesNotDoubleTicksOrResumeReports) {
  GlobalTimer::Start();
  StepSeconds(2, 3);
  // A second routine running beside the first would give four ticks in these two seconds.
  EXPECT_EQ(ticks, 2);
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  EXPECT_EQ(resumes.size(), 1u);
}

}  // namespace
}  // namespace timers_test
