// Stopping a request from another thread: at once, whatever its time-out.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/Http.h"
#include "support/LoopbackServer.h"

namespace {

using testing_support::LoopbackServer;

// The steady clock does not jump when the system time is set, so the limits below measure real
// waiting.
double SecondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

TEST(HttpCancel, CancelFromAnotherThreadEndsAWaitingRequestAtOnce) {
  LoopbackServer server;
  engine::Http::Cancellation cancel;
  std::thread canceller([&] {
    while (server.accepted() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The connection is accepted by now; the pause gives Get time to settle into waiting for the
    // reply, so the cancel meets a request under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    cancel.Cancel();
  });
  auto t0 = std::chrono::steady_clock::now();
  engine::Http::Response r = engine::Http::Get(server.url(), 10000, &cancel);
  double took = SecondsSince(t0);
  // Joined before the checks, as destroying a thread that is still joinable ends the program.
  canceller.join();
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.cancelled);
  // Far below the time-out of 10 s, so a request that merely ran out of time would fail here.
  EXPECT_LT(took, 1.0);
}

TEST(HttpCancel, ACancelledTokenStopsTheNextRequestUntilReset) {
  LoopbackServer server("HTTP/1.1 204 No Content\r\nDate: x\r\nConnection: close\r\n\r\n");
  engine::Http::Cancellation cancel;
  cancel.Cancel();  // before the request: it must not start waiting at all
  auto t0 = std::chrono::steady_clock::now();
  engine::Http::Response r = engine::Http::Get(server.url(), 10000, &cancel);
  EXPECT_TRUE(r.cancelled);
  EXPECT_FALSE(r.ok);
  EXPECT_LT(SecondsSince(t0), 1.0);

  // A cancelled token stays cancelled after the request it stopped; without this call the next Get
  // would end the same way.
  cancel.Reset();
  r = engine::Http::Get(server.url(), 10000, &cancel);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(r.status, 204);
  EXPECT_EQ(r.headers["date"], "x");
}

TEST(HttpCancel, AfterShutdownRequestsFailAtOnceAndWaitingOnesAreCancelled) {
  LoopbackServer server;
  engine::Http::Response waiting;
  // No token is passed, so only Shutdown can end this wait early.
  std::thread worker([&] { waiting = engine::Http::Get(server.url(), 10000); });
  while (server.accepted() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  auto t0 = std::chrono::steady_clock::now();
  engine::Http::Shutdown();
  EXPECT_LT(SecondsSince(t0), 1.0);
  // The worker writes the response, so it may be read only after the join.
  worker.join();
  EXPECT_TRUE(waiting.cancelled);

  engine::Http::Response later = engine::Http::Get(server.url(), 10000);
  EXPECT_TRUE(later.cancelled);
  EXPECT_FALSE(later.ok);
  // Still the one connection of the worker: the later request was refused before it reached the
  // server. Nothing here lifts the shutdown, so tests that need a working request belong ahead of
  // this one.
  EXPECT_EQ(server.accepted(), 1);
}

}  // namespace
