/*
 * Checks one-shot actions that DelayedCall runs after a wait in game time. Run returns a handle
 * that Stop accepts, and nothing runs until frames are stepped, so each test schedules first, then
 * advances time and looks at what its lambdas recorded.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "TimerFixture.h"
#include "core/DelayedCall.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace timers_test {
namespace {

using DelayedCallTest = TimerTest;

TEST_F(DelayedCallTest, RunsOnceAfterItsDelayOfGameTime) {
  int runs = 0;
  DelayedCall::Run(2, [&] { ++runs; });
  // Stops just short of the delay; the next 0.2 seconds bring the total to 2.1 and pass it.
  StepSeconds(1.9);
  EXPECT_EQ(runs, 0);
  StepSeconds(0.2);
  EXPECT_EQ(runs, 1);
  StepSeconds(3);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(DelayedCall::Instance()->gameObject()->name(), "DelayedCall");
}

TEST_F(DelayedCallTest, ZeroOrNegativeDelayRunsOnTheNextFrameNotInsideRun) {
  std::vector<int> ran;
  DelayedCall::Run(0, [&] { ran.push_back(0); });
  DelayedCall::Run(-1, [&] { ran.push_back(-1); });
  EXPECT_TRUE(ran.empty());
  app.Step(1);
  // Calls due in the same frame keep the order in which they were made: the negative delay does
  // not move ahead of the zero.
  EXPECT_EQ(ran, (std::vector<int>{0, -1}));
}

TEST_F(DelayedCallTest, StopCancelsAndIgnoresEmptyOrFinishedHandles) {
  int cancelled = 0, kept = 0;
  engine::RoutineHandle h = DelayedCall::Run(1, [&] { ++cancelled; });
  engine::RoutineHandle other = DelayedCall::Run(1, [&] { ++kept; });
  DelayedCall::Stop(h);
  DelayedCall::Stop({});
  StepSeconds(1.5);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(kept, 1);
  DelayedCall::Stop(other);  // already ran: nothing happens
  // This handle was stopped before it ran, so it is now stopped a second time.
  DelayedCall::Stop(h);

  DelayedCall::Run(1, [&] { ++cancelled; });
  DelayedCall::Run(2, [&] { ++cancelled; });
  DelayedCall::StopAll();
  StepSeconds(3);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(DelayedCallTest, CallsWithTheSameDelayRunInTheSameFrame) {
  std::vector<int64_t> frames;
  DelayedCall::Run(0.5f, [&] { frames.push_back(engine::Time::frameCount()); });
  DelayedCall::Run(0.5f, [&] { frames.push_back(engine::Time::frameCount()); });
  StepSeconds(1);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], frames[1]);
}

TEST_F(DelayedCallTest, TimeScaleZeroHoldsTheWait) {
  int runs = 0;
  DelayedCall::Run(0.5f, [&] { ++runs; });
  // The wait counts scaled time, so these two seconds of frames add nothing to it.
  engine::Time::SetTimeScale(0);
  StepSeconds(2);
  EXPECT_EQ(runs, 0);
  engine::Time::SetTimeScale(1);
  StepSeconds(0.6);
  EXPECT_EQ(runs, 1);
}

TEST_F(DelayedCallTest, ThrowingActionIsLoggedAndOthersStillRun) {
  testing_support::LogCapture log;
  int runs = 0;
  DelayedCall::Run(0.1f, [] { throw std::runtime_error("boom"); });
  DelayedCall::Run(0.1f, [&] { ++runs; });
  // Both actions fall due together, and the throwing one comes first, so an exception that escaped
  // would keep the second from running.
  StepSeconds(0.5);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(log.Has("boom"));
}

TEST_F(DelayedCallTest, HostIsRemadeWhenDestroyed) {
  DelayedCall* first = DelayedCall::Instance();
  // From here on the pointer dangles and must not be used; Run has to create a new host by itself.
  engine::DestroyImmediate(first->gameObject());
  int runs = 0;
  DelayedCall::Run(0.1f, [&] { ++runs; });
  StepSeconds(0.5);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace timers_test
