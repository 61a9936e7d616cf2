/*
 * Exercises engine::Event through handlers that write numbers into a vector, so that one
 * comparison checks who ran, in what order and with which argument. Lambdas, member functions and
 * free functions are each subscribed and removed. The last test raises an event with a throwing
 * handler and reads the captured log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "support/TestSupport.h"

namespace {

// Packs the listener and the argument into one number: id 2 called with 5 records 205.
struct Listener {
  std::vector<int>* calls;
  int id;
  void On(int v) { calls->push_back(id * 100 + v); }
};

TEST(Event, RaisesASnapshotInSubscriptionOrder) {
  engine::Event<int> ev;
  std::vector<int> calls;
  engine::Subscription late;
  engine::Subscription second;
  ev.Add([&](int) {
    calls.push_back(1);
    // Added during a raise: waits for the next one. Removed during it: still runs.
    late = ev.Add([&](int) { calls.push_back(3); });
    ev.Remove(second);
  });
  // The first handler captures this variable by reference, so it sees the subscription assigned
  // here although it was added earlier.
  second = ev.Add([&](int v) { calls.push_back(2 + v * 0); });
  ev.Raise(0);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  calls.clear();
  ev.Raise(0);
  // The first raise removed the handler that records 2 and added one that records 3, so the second
  // raise gives 1, 3.
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(Event, HandlerAddedTwiceRunsTwiceAndRemoveTakesOneOccurrence) {
  engine::Event<int> ev;
  std::vector<int> calls;
  Listener a{&calls, 1}, b{&calls, 2};
  ev.Add(&a, &Listener::On);
  ev.Add(&b, &Listener::On);
  ev.Add(&a, &Listener::On);
  ev.Raise(5);
  EXPECT_EQ(calls, (std::vector<int>{105, 205, 105}));
  calls.clear();
  EXPECT_TRUE(ev.Remove(&a, &Listener::On));
  ev.Raise(6);
  // This order shows that the later of a's two entries went; dropping the earlier one would give
  // 206, 106.
  EXPECT_EQ(calls, (std::vector<int>{106, 206}));
  EXPECT_TRUE(ev.Remove(&a, &Listener::On));
  EXPECT_FALSE(ev.Remove(&a, &Listener::On));
  EXPECT_EQ(ev.Count(), 1u);
}

void FreeHandler(int) {}

TEST(Event, FreeFunctionsRemoveByIdentity) {
  engine::Event<int> ev;
  ev.Add(&FreeHandler);
  EXPECT_EQ(ev.Count(), 1u);
  EXPECT_TRUE(ev.Remove(&FreeHandler));
  EXPECT_TRUE(ev.Empty());
}

TEST(Event, ThrowingHandlerIsLoggedAndTheRestStillRun) {
  testing_support::LogCapture log;
  engine::Event<> ev("Test.Changed");
  int after = 0;
  ev.Add([] { throw std::runtime_error("boom"); });
  ev.Add([&] { ++after; });
  ev.Raise();
  EXPECT_EQ(after, 1);
  EXPECT_EQ(log.Count("Test.Changed"), 1);
  EXPECT_EQ(log.Count("boom"), 1);
}

}  // namespace
