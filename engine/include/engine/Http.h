#pragma once
// Blocking HTTP requests on libcurl, for worker threads. HTTPS verifies certificates.
// A request can be cancelled from another thread, and every request still under way
// when the process exits is cancelled and waited for before libcurl and its TLS
// library are cleaned up, so no thread is left inside them.
#include <atomic>
#include <map>
#include <mutex>
#include <string>

namespace engine::Http {

struct Response {
  bool ok = false;  // a response arrived (any status)
  long status = 0;
  std::map<std::string, std::string> headers;  // names in lower case; the last value wins
  std::string body;
  std::string error;       // why no response arrived
  bool cancelled = false;  // Cancel (or the process exit) stopped the request
};

// Shared between the thread that runs a request and one that may stop it. Cancel wakes
// the request at once, whatever its time-out; it ends with cancelled set. A cancelled
// token stops every later request given it too, until Reset. One request at a time.
class Cancellation {
 public:
  void Cancel();
  bool IsCancelled() const { return cancelled_.load(); }
  void Reset() { cancelled_ = false; }

 private:
  friend struct CancellationAccess;
  std::mutex mutex_;
  std::atomic<bool> cancelled_{false};
  void* waiting_ = nullptr;  // the request's multi handle while it runs, to wake it
};

Response Get(const std::string& url, long timeoutMs, Cancellation* cancel = nullptr);
Response PostJson(const std::string& url, const std::string& json, long timeoutMs,
                  const std::map<std::string, std::string>& headers = {}, Cancellation* cancel = nullptr);

// Trusts only the certificates of this PEM file for HTTPS from now on, in place of the
// system's (a server with its own authority); empty goes back to the system's.
void SetCaFile(const std::string& path);

// Initialises libcurl and registers the exit clean-up below (the first request does it
// too). An exit handler registered after this call runs before that clean-up.
void Init();

// Cancels every request under way and waits for each to leave libcurl, then cleans up
// libcurl; later requests fail at once. Runs by itself at exit; callable earlier.
void Shutdown();

}  // namespace engine::Http
