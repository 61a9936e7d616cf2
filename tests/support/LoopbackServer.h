#pragma once
// A plain HTTP server on 127.0.0.1 for tests of what the game fetches: it accepts each
// connection, reads the request and, when given a reply, answers it; with none it keeps
// the connection open and silent, as a stalled server would.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

// A network-time answer: a reply whose Date header gives a fixed moment.
inline const std::string kDateReply =
    "HTTP/1.1 200 OK\r\nDate: Tue, 04 Mar 2025 08:00:00 GMT\r\nContent-Length: 0\r\nConnection: "
    "close\r\n\r\n";

class LoopbackServer {
 public:
  explicit LoopbackServer(std::string reply = "") : reply_(std::move(reply)) {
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
  ~LoopbackServer() {
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string url(const char* scheme = "http") const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + "/";
  }
  int accepted() const { return accepted_; }
  // Waits (up to 5 s) until a client has connected, so a request is surely under way.
  bool WaitAccepted() const {
    for (int i = 0; i < 500 && accepted_ == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return accepted_ > 0;
  }

 private:
  std::string reply_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  std::thread thread_;
};

}  // namespace testing_support
