/*
 * Runs coroutines on a host behaviour and checks in which frame each part of a body executes.
 * StartRoutine runs a body up to its first wait before it returns; app.Step() then resumes it once
 * the awaited thing is due. The bodies push numbers or set flags, so a test can read how far they
 * got, including after the host or the routine itself has stopped them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "support/TestSupport.h"

namespace {

class Host : public engine::Behaviour {};

engine::Routine Steps(std::vector<int>* out) {
  out->push_back(1);
  co_await engine::NextFrame{};
  out->push_back(2);
  co_await engine::WaitSeconds(0.5f);
  out->push_back(3);
}

engine::Routine Outer(std::vector<int>* out) {
  out->push_back(10);
  co_await Steps(out);
  out->push_back(20);
}

class RoutineTest : public ::testing::Test {
 protected:
  testing_support::HeadlessApp app;
  // Members are built in declaration order, so app is already up when this creates the object.
  Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  std::vector<int> out;
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenFrameByFrame) {
  auto h = host->StartRoutine(Steps(&out));
  EXPECT_EQ(out, (std::vector<int>{1}));
  app.Step();
  EXPECT_EQ(out, (std::vector<int>{1, 2}));
  app.Step(29);  // 0.483 s
  EXPECT_EQ(out.size(), 2u);
  // Two more frames make 31/60 = 0.517 s, past the 0.5 s wait.
  app.Step(2);
  EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(engine::Routines::IsRunning(h));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
  host->StartRoutine(Outer(&out));
  app.Step(40);
  EXPECT_EQ(out, (std::vector<int>{10, 1, 2, 3, 20}));
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroButRealWaitsGoOn) {
  bool scaled = false, real = false;
  // The flag is passed as a parameter because parameters are copied into the coroutine's frame. A
  // capture would live in the lambda object, a temporary that is gone before the routine resumes.
  host->StartRoutine([](bool* f) -> engine::Routine {
    co_await engine::WaitSeconds(0.1f);
    *f = true;
  }(&scaled));
  host->StartRoutine([](bool* f) -> engine::Routine {
    co_await engine::WaitRealSeconds(0.1f);
    *f = true;
  }(&real));
  engine::Time::SetTimeScale(0);
  app.Step(30);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  engine::Time::SetTimeScale(1);
  // Ten frames at scale 1 are about 0.167 s, enough for the 0.1 s that did not count down before.
  app.Step(10);
  EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, StopsWithItsHostAndByHandle) {
  auto h1 = host->StartRoutine(Steps(&out));
  // host dangles from here on, so the second half uses a new object.
  engine::DestroyImmediate(host->gameObject());
  app.Step(60);
  EXPECT_EQ(out, (std::vector<int>{1}));
  EXPECT_FALSE(engine::Routines::IsRunning(h1));

  auto* other = engine::GameObject::Create("Other")->AddComponent<Host>();
  out.clear();
  auto h2 = other->StartRoutine(Steps(&out));
  other->StopRoutine(h2);
  app.Step(60);
  EXPECT_EQ(out, (std::vector<int>{1}));
}

TEST_F(RoutineTest, DeactivatingTheHostStopsItsRoutines) {
  host->StartRoutine(Steps(&out));
  host->gameObject()->SetActive(false);
  app.Step(60);
  EXPECT_EQ(out, (std::vector<int>{1}));
}

TEST_F(RoutineTest, WaitUntilAndAsyncOperations) {
  bool flag = false, done = false;
  // The routine gets a copy, yet completing this one ends its wait: copies share one state.
  engine::AsyncOperation op;
  host->StartRoutine([](bool* f, engine::AsyncOperation o, bool* d) -> engine::Routine {
    co_await engine::WaitUntil([f] { return *f; });
    co_await o;
    *d = true;
  }(&flag, op, &done));
  app.Step(5);
  flag = true;
  app.Step(5);
  // The flag has let the first wait through; the operation alone still holds the routine.
  EXPECT_FALSE(done);
  op.state()->Complete();
  app.Step();
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, RoutineThatStopsItselfIsTornDownSafely) {
  // Filled in only when StartRoutine returns. The body waits a frame before it reads the handle,
  // as it would otherwise see the empty one.
  engine::RoutineHandle self;
  self = host->StartRoutine([](engine::RoutineHandle* h, std::vector<int>* o) -> engine::Routine {
    co_await engine::NextFrame{};
    engine::Routines::Stop(*h);
    o->push_back(1);
    co_await engine::NextFrame{};
    o->push_back(2);
  }(&self, &out));
  app.Step(3);
  // It runs on to its next wait, then is gone.
  EXPECT_EQ(out, (std::vector<int>{1}));
  EXPECT_FALSE(engine::Routines::IsRunning(self));
}

}  // namespace
