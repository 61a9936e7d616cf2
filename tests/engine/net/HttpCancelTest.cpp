// Stopping a request from another thread: at once, whatever its time-out.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/Http.h"

namespace {

// A loopback server that accepts each connection, reads the request and, when given a
// reply, answers it; with none it keeps the connection open and silent.
class StallingServer {
 public:
  explicit StallingServer(std::string reply = "") : reply_(std::move(reply)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 4);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] {
      for (;;) {
        int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        ++accepted_;
        char buf[4096];
        (void)::recv(c, buf, sizeof buf, 0);
        if (!reply_.empty()) (void)::send(c, reply_.data(), reply_.size(), 0);
        while (!stop_ && reply_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::close(c);
      }
    });
  }
  ~StallingServer() {
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int accepted() const { return accepted_; }

 private:
  std::string reply_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  std::thread thread_;
};

double SecondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

TEST(HttpCancel, CancelFromAnotherThreadEndsAWaitingRequestAtOnce) {
  StallingServer server;
  engine::Http::Cancellation cancel;
  std::thread canceller([&] {
    while (server.accepted() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    cancel.Cancel();
  });
  auto t0 = std::chrono::steady_clock::now();
  engine::Http::Response r = engine::Http::Get(server.url(), 10000, &cancel);
  double took = SecondsSince(t0);
  canceller.join();
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.cancelled);
  EXPECT_LT(took, 1.0);
}

TEST(HttpCancel, ACancelledTokenStopsTheNextRequestUntilReset) {
  StallingServer server("HTTP/1.1 204 No Content\r\nDate: x\r\nConnection: close\r\n\r\n");
  engine::Http::Cancellation cancel;
  cancel.Cancel();  // before the request: it must not start waiting at all
  auto t0 = std::chrono::steady_clock::now();
  engine::Http::Response r = engine::Http::Get(server.url(), 10000, &cancel);
  EXPECT_TRUE(r.cancelled);
  EXPECT_FALSE(r.ok);
  EXPECT_LT(SecondsSince(t0), 1.0);

  cancel.Reset();
  r = engine::Http::Get(server.url(), 10000, &cancel);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(r.status, 204);
  EXPECT_EQ(r.headers["date"], "x");
}

TEST(HttpCancel, AfterShutdownRequestsFailAtOnceAndWaitingOnesAreCancelled) {
  StallingServer server;
  engine::Http::Response waiting;
  std::thread worker([&] { waiting = engine::Http::Get(server.url(), 10000); });
  while (server.accepted() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  auto t0 = std::chrono::steady_clock::now();
  engine::Http::Shutdown();
  EXPECT_LT(SecondsSince(t0), 1.0);
  worker.join();
  EXPECT_TRUE(waiting.cancelled);

  engine::Http::Response later = engine::Http::Get(server.url(), 10000);
  EXPECT_TRUE(later.cancelled);
  EXPECT_FALSE(later.ok);
  EXPECT_EQ(server.accepted(), 1);
}

}  // namespace
