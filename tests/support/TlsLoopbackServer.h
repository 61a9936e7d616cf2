#pragma once
// An HTTPS server on 127.0.0.1 for tests of what the game posts. It makes its own
// self-signed certificate for 127.0.0.1 (written as a PEM file that a client can take as
// its only authority), takes one connection at a time, keeps every request it read and
// answers as told: at once, after a delay, or never (the connection stays open and
// silent until the client gives up). A client that refuses the certificate leaves a
// failed handshake behind, counted. Needs OpenSSL (link OpenSSL::SSL).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A self-signed certificate for 127.0.0.1 with its key; each one made is a new authority.
class TestCertificate {
 public:
  TestCertificate() {
    key_ = EVP_EC_gen("P-256");
    cert_ = X509_new();
    if (!key_ || !cert_) throw std::runtime_error("can't make a test certificate");
    X509_set_version(cert_, 2);
    static std::atomic<long> serial{1};
    ASN1_INTEGER_set(X509_get_serialNumber(cert_), serial++);
    X509_gmtime_adj(X509_getm_notBefore(cert_), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert_), 24 * 3600);
    X509_set_pubkey(cert_, key_);
    X509_NAME* name = X509_get_subject_name(cert_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert_, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert_, cert_, nullptr, nullptr, 0);
    AddExtension(ctx, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(ctx, NID_subject_alt_name, "IP:127.0.0.1");
    AddExtension(ctx, NID_subject_key_identifier, "hash");
    if (!X509_sign(cert_, key_, EVP_sha256())) throw std::runtime_error("can't sign the test certificate");
  }
  ~TestCertificate() {
    X509_free(cert_);
    EVP_PKEY_free(key_);
  }
  TestCertificate(const TestCertificate&) = delete;
  TestCertificate& operator=(const TestCertificate&) = delete;

  X509* cert() const { return cert_; }
  EVP_PKEY* key() const { return key_; }
  // Writes the certificate as PEM, for a client's authority file.
  bool WritePem(const std::string& file) const {
    FILE* f = std::fopen(file.c_str(), "w");
    if (!f) return false;
    bool ok = PEM_write_X509(f, cert_) == 1;
    std::fclose(f);
    return ok;
  }

 private:
  void AddExtension(X509V3_CTX& ctx, int nid, const char* value) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("can't make a certificate extension");
    X509_add_ext(cert_, ext, -1);
    X509_EXTENSION_free(ext);
  }

  EVP_PKEY* key_ = nullptr;
  X509* cert_ = nullptr;
};

class TlsLoopbackServer {
 public:
  struct Request {
    std::string method, target;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
  };
  enum class Answer { Now, Never };

  // status: the answer's status code; delay: how long to wait before answering.
  explicit TlsLoopbackServer(const TestCertificate& cert, Answer answer = Answer::Now, int status = 204,
                             std::chrono::milliseconds delay = std::chrono::milliseconds(0))
      : answer_(answer), status_(status), delay_(delay) {
    // A client that hangs up must fail the server's write, not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    ctx_ = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(ctx_, cert.cert());
    SSL_CTX_use_PrivateKey(ctx_, cert.key());
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 16);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~TlsLoopbackServer() {
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
    SSL_CTX_free(ctx_);
  }
  TlsLoopbackServer(const TlsLoopbackServer&) = delete;
  TlsLoopbackServer& operator=(const TlsLoopbackServer&) = delete;

  // "https://127.0.0.1:port", without a path.
  std::string origin() const { return "https://127.0.0.1:" + std::to_string(port_); }
  std::vector<Request> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  int handshakeFailures() const {
    std::lock_guard lock(mutex_);
    return handshakeFailures_;
  }
  int accepted() const { return accepted_; }
  // Waits (up to timeout) until n requests have been read.
  bool WaitRequests(size_t n, std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= n; });
  }
  bool WaitHandshakeFailure(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return handshakeFailures_ > 0; });
  }

 private:
  void Serve() {
    for (;;) {
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      ++accepted_;
      // A client that stalls mid-request cannot keep the server (and its destructor) waiting.
      timeval tv{2, 0};
      ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
      SSL* ssl = SSL_new(ctx_);
      SSL_set_fd(ssl, c);
      if (SSL_accept(ssl) != 1) {
        ERR_clear_error();
        {
          std::lock_guard lock(mutex_);
          ++handshakeFailures_;
        }
        changed_.notify_all();
      } else {
        Handle(ssl, c);
      }
      SSL_free(ssl);
      ::close(c);
    }
  }

  void Handle(SSL* ssl, int fd) {
    Request req;
    if (!Read(ssl, req)) return;
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(req);
    }
    changed_.notify_all();
    if (answer_ == Answer::Never || delay_.count() > 0) {
      // Silent until the delay is over, the client hangs up or the server stops.
      auto until = std::chrono::steady_clock::now() + delay_;
      while (!stop_ && (answer_ == Answer::Never || std::chrono::steady_clock::now() < until)) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 10) > 0) {
          char b;
          if (::recv(fd, &b, 1, MSG_PEEK) <= 0) return;
        }
      }
      if (stop_) return;
    }
    std::string reply =
        "HTTP/1.1 " + std::to_string(status_) + " Answer\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
    SSL_shutdown(ssl);
  }

  static bool Read(SSL* ssl, Request& req) {
    std::string data;
    char buf[4096];
    size_t headerEnd;
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
      int n = SSL_read(ssl, buf, sizeof buf);
      if (n <= 0) return false;
      data.append(buf, static_cast<size_t>(n));
    }
    std::string head = data.substr(0, headerEnd);
    size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
    size_t sp1 = first.find(' '), sp2 = first.rfind(' ');
    req.method = first.substr(0, sp1);
    req.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
      size_t e = head.find("\r\n", pos);
      if (e == std::string::npos) e = head.size();
      std::string line = head.substr(pos, e - pos);
      size_t colon = line.find(':');
      if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        for (auto& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        size_t v = line.find_first_not_of(' ', colon + 1);
        req.headers[name] = v == std::string::npos ? "" : line.substr(v);
      }
      pos = e + 2;
    }
    size_t length = req.headers.count("content-length") ? std::stoul(req.headers["content-length"]) : 0;
    req.body = data.substr(headerEnd + 4);
    while (req.body.size() < length) {
      int n = SSL_read(ssl, buf, sizeof buf);
      if (n <= 0) return false;
      req.body.append(buf, static_cast<size_t>(n));
    }
    return true;
  }

  Answer answer_;
  int status_;
  std::chrono::milliseconds delay_;
  SSL_CTX* ctx_ = nullptr;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  int handshakeFailures_ = 0;  // under mutex_
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<Request> requests_;
  std::thread thread_;
};

}  // namespace testing_support
