/*
 * Drives the main-thread action queue through a headless app. Run stores a closure from whichever
 * thread calls it, and app.Step() plays a frame that drains the queue on the test's own thread, so
 * the closures can append to plain vectors without a lock. The fixture calls Init ahead of each of
 * its tests. The last two tests use no fixture: one needs no app, and the other must see the
 * helper come up without Init.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/CoreStartup.h"
#include "core/MainThreadHelper.h"
#include "engine/Application.h"
#include "support/TestSupport.h"

namespace {

using Tarnwick::MainThreadHelper;

// Members are built before SetUp runs, so the app already exists when Init is called.
class MainThreadHelperTest : public ::testing::Test {
 protected:
  void SetUp() override { MainThreadHelper::Init(); }
  testing_support::HeadlessApp app;
  std::vector<int> ran;
};

TEST_F(MainThreadHelperTest, ActionsFromSeveralThreadsRunInArrivalOrderInOneFrame) {
  std::thread worker([] {
    for (int i = 0; i < 3; ++i) MainThreadHelper::Run([i] { (void)i; });
  });
  worker.join();
  std::vector<std::thread> workers;
  // A turn counter: worker t spins until next equals t, queues its action, and only then stores t
  // + 1. Storing first would let worker t + 1 overtake it.
  std::atomic<int> next{0};
  std::vector<int> order;
  // Each worker enqueues in turn, so the arrival order is known.
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([&, t] {
      while (next.load() != t) std::this_thread::yield();
      MainThreadHelper::Run([&, t] { order.push_back(t); });
      next = t + 1;
    });
  for (auto& w : workers) w.join();
  EXPECT_TRUE(order.empty());  // nothing runs off the main thread's drain
  app.Step();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(MainThreadHelperTest, ActionQueuedByARunningActionRunsInTheSameDrain) {
  MainThreadHelper::Run([this] {
    ran.push_back(1);
    MainThreadHelper::Run([this] { ran.push_back(2); });
  });
  app.Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadHelperTest, ActionFromAWorkerDuringADrainRunsNextFrame) {
  std::atomic<bool> queued{false};
  // Declared outside the action so that it can be joined after Step. Joining inside the action
  // would deadlock, as the worker waits for the lock that the drain holds.
  std::thread worker;
  MainThreadHelper::Run([&] {
    ran.push_back(1);
    worker = std::thread([&] {
      MainThreadHelper::Run([&] { ran.push_back(2); });  // blocks until the drain ends
      queued = true;
    });
    // Give the worker time to reach the lock while we still hold it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  });
  app.Step();
  worker.join();
  EXPECT_TRUE(queued);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  app.Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadHelperTest, ThrowingActionIsLoggedAndDoesNotBlockTheQueue) {
  testing_support::LogCapture log;
  MainThreadHelper::Run([] { throw std::runtime_error("bad action"); });
  MainThreadHelper::Run([this] { ran.push_back(2); });
  app.Step();
  EXPECT_EQ(ran, (std::vector<int>{2}));
  EXPECT_TRUE(log.Has("bad action"));
  // A second frame shows that neither action is left in the queue; a rerun would give {2, 2}.
  app.Step();
  EXPECT_EQ(ran, (std::vector<int>{2}));
}

TEST_F(MainThreadHelperTest, RunAfterQuitDropsTheAction) {
  app.Step();
  engine::Application::Quit();
  app.Step();
  MainThreadHelper::Run([this] { ran.push_back(1); });
  std::thread([this] { MainThreadHelper::Run([this] { ran.push_back(2); }); }).join();
  EXPECT_EQ(MainThreadHelper::Instance(), nullptr);
  // The loop has stopped, but the helper object still lives until shutdown: drain it by
  // hand, so an action it had wrongly queued would run here.
  auto* helper = engine::FindObjectOfType<MainThreadHelper>();
  ASSERT_NE(helper, nullptr);
  helper->Update();
  EXPECT_TRUE(ran.empty());
}

TEST_F(MainThreadHelperTest, InitTwiceKeepsTheRecordedValues) {
  MainThreadHelper* h = MainThreadHelper::Instance();
  std::string path = h->PersistentDataPath();
  EXPECT_EQ(path, app.dataDir());
  EXPECT_TRUE(MainThreadHelper::IsMainThread());
  MainThreadHelper::Init();
  EXPECT_EQ(MainThreadHelper::Instance(), h);
  EXPECT_EQ(h->PersistentDataPath(), path);
  EXPECT_TRUE(MainThreadHelper::IsMainThread());
  EXPECT_TRUE(MainThreadHelper::IsRunning());
  EXPECT_FALSE(MainThreadHelper::IsMobilePlatform());
  // Starts as true, so that false can only come from the thread's own call.
  bool other = true;
  std::thread([&] { other = MainThreadHelper::IsMainThread(); }).join();
  EXPECT_FALSE(other);
}

TEST_F(MainThreadHelperTest, HostedRoutineOutlivesScenesAndFocusIsRelayed) {
  int ticks = 0;
  // The counter goes in as a parameter, which the coroutine frame copies. A capture would live in
  // the temporary lambda, which is gone after this statement while the routine runs on.
  MainThreadHelper::StartRoutineFromMainThread([](int* t) -> engine::Routine {
    for (;;) {
      co_await engine::NextFrame{};
      ++*t;
    }
  }(&ticks));
  engine::SceneManager::RegisterScene("Other", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("Other");
  app.Step(3);
  EXPECT_EQ(ticks, 3);
  std::vector<bool> focus;
  MainThreadHelper::Focused.Add([&](bool f) { focus.push_back(f); });
  engine::Application::SetFocused(false);
  engine::Application::SetFocused(true);
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

// The first input has 28 digits once the dashes are out, so the last four, 2345, are cut. The
// second has only four and comes back unpadded.
TEST(MainThreadHelperStatics, UdidDropsDashesKeepsTwentyFourAndLowersCase) {
  EXPECT_EQ(MainThreadHelper::MakeUdid("ABCD-EF01-2345-6789-ABCD-EF01-2345"), "abcdef0123456789abcdef01");
  EXPECT_EQ(MainThreadHelper::MakeUdid("AB-CD"), "abcd");
}

TEST(MainThreadHelperStatics, TheLoadHookCreatesTheHelperBeforeTheFirstScene) {
  // Hook and scene must be registered before the app is built, since building it with a scene name
  // loads that scene.
  Tarnwick::InstallCoreLoadHooks();
  bool existedAtSceneLoad = false;
  engine::SceneManager::RegisterScene("Splash", [&](engine::Scene&) {
    existedAtSceneLoad = engine::FindObjectOfType<MainThreadHelper>() != nullptr;
  });
  testing_support::HeadlessApp app("Splash");
  EXPECT_TRUE(existedAtSceneLoad);
  EXPECT_TRUE(MainThreadHelper::IsRunning());
}

}  // namespace
