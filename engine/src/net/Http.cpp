#include "engine/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine::Http {

struct CancellationAccess {
  static void SetWaiting(Cancellation& c, CURLM* multi) {
    std::lock_guard lock(c.mutex_);
    c.waiting_ = multi;
    // A Cancel that came before the handle was known still wakes this wait.
    if (multi && c.cancelled_) curl_multi_wakeup(multi);
  }
};

void Cancellation::Cancel() {
  std::lock_guard lock(mutex_);
  cancelled_ = true;
  if (waiting_) curl_multi_wakeup(static_cast<CURLM*>(waiting_));
}

namespace {

// Every request under way, so the exit can stop them before the global clean-up.
std::mutex gActiveMutex;
std::condition_variable gActiveDone;
std::vector<Cancellation*> gActive;
bool gClosed = false;  // Shutdown has begun: no new request starts
bool gInitialised = false;
std::string gCaFile;  // under gActiveMutex

void ExitHandler() {
  Shutdown();
}

// Under gActiveMutex. The exit handler is registered after libcurl has initialised its
// TLS library, so it runs before that library's own exit clean-up.
bool GlobalInitLocked() {
  if (gClosed) return false;
  if (!gInitialised) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    std::atexit(ExitHandler);
    gInitialised = true;
  }
  return true;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* r = static_cast<Response*>(user);
  // A response body is only ever a small page here; cap it rather than trust the peer.
  constexpr size_t kMax = 1 << 20;
  size_t n = size * count;
  if (r->body.size() + n > kMax) return 0;
  r->body.append(data, n);
  return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* r = static_cast<Response*>(user);
  size_t n = size * count;
  std::string line(data, n);
  // A new status line (after a redirect or a 100) starts a new set of headers.
  if (line.rfind("HTTP/", 0) == 0) r->headers.clear();
  auto colon = line.find(':');
  if (colon == std::string::npos) return n;
  std::string name = line.substr(0, colon);
  std::string value = line.substr(colon + 1);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  value.erase(value.begin(), std::find_if(value.begin(), value.end(), notSpace));
  value.erase(std::find_if(value.rbegin(), value.rend(), notSpace).base(), value.end());
  r->headers[name] = value;
  return n;
}

// Runs one transfer on a multi handle, so a Cancel from another thread can wake the
// wait at once instead of leaving it to the time-out.
CURLcode RunTransfer(CURL* curl, Cancellation& cancel, std::string& error) {
  CURLM* multi = curl_multi_init();
  if (!multi) {
    error = "can't start an HTTP request";
    return CURLE_FAILED_INIT;
  }
  curl_multi_add_handle(multi, curl);
  CancellationAccess::SetWaiting(cancel, multi);
  CURLcode result = CURLE_OK;
  bool done = false;
  while (!cancel.IsCancelled()) {
    int running = 0;
    CURLMcode mc = curl_multi_perform(multi, &running);
    if (mc == CURLM_OK && running == 0) {
      int left = 0;
      result = CURLE_RECV_ERROR;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left))
        if (msg->msg == CURLMSG_DONE) result = msg->data.result;
      done = true;
      break;
    }
    if (mc == CURLM_OK) mc = curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    if (mc != CURLM_OK) {
      error = curl_multi_strerror(mc);
      result = CURLE_RECV_ERROR;
      done = true;
      break;
    }
  }
  // Cleared before the handle goes, so a late Cancel never wakes a freed handle.
  CancellationAccess::SetWaiting(cancel, nullptr);
  curl_multi_remove_handle(multi, curl);
  curl_multi_cleanup(multi);
  if (!done) {
    error = "cancelled";
    return CURLE_ABORTED_BY_CALLBACK;
  }
  if (result != CURLE_OK && error.empty()) error = curl_easy_strerror(result);
  return result;
}

Response Perform(const std::string& url, long timeoutMs, const std::string* postJson,
                 const std::map<std::string, std::string>& headers, Cancellation* cancelArg) {
  Response r;
  Cancellation own;
  Cancellation& cancel = cancelArg ? *cancelArg : own;
  std::string caFile;
  {
    std::lock_guard lock(gActiveMutex);
    caFile = gCaFile;
    if (!GlobalInitLocked()) {
      r.error = "cancelled: the network is shut down";
      r.cancelled = true;
      return r;
    }
    gActive.push_back(&cancel);
  }
  struct Leave {
    Cancellation* c;
    ~Leave() {
      std::lock_guard lock(gActiveMutex);
      gActive.erase(std::find(gActive.begin(), gActive.end(), c));
      gActiveDone.notify_all();
    }
  } leave{&cancel};

  CURL* curl = curl_easy_init();
  if (!curl) {
    r.error = "can't start an HTTP request";
    return r;
  }
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.empty()) {
    curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
  }
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &r);
  curl_slist* list = nullptr;
  for (auto& [k, v] : headers) list = curl_slist_append(list, (k + ": " + v).c_str());
  if (postJson) {
    list = curl_slist_append(list, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postJson->c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(postJson->size()));
  }
  if (list) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
  CURLcode code = RunTransfer(curl, cancel, r.error);
  if (code == CURLE_OK) {
    r.ok = true;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
  } else {
    r.cancelled = code == CURLE_ABORTED_BY_CALLBACK;
    r.headers.clear();
    r.body.clear();
  }
  if (list) curl_slist_free_all(list);
  curl_easy_cleanup(curl);
  return r;
}

}  // namespace

Response Get(const std::string& url, long timeoutMs, Cancellation* cancel) {
  return Perform(url, timeoutMs, nullptr, {}, cancel);
}

Response PostJson(const std::string& url, const std::string& json, long timeoutMs,
                  const std::map<std::string, std::string>& headers, Cancellation* cancel) {
  return Perform(url, timeoutMs, &json, headers, cancel);
}

void SetCaFile(const std::string& path) {
  std::lock_guard lock(gActiveMutex);
  gCaFile = path;
}

void Init() {
  std::lock_guard lock(gActiveMutex);
  GlobalInitLocked();
}

void Shutdown() {
  std::unique_lock lock(gActiveMutex);
  if (gClosed) return;
  gClosed = true;
  for (Cancellation* c : gActive) c->Cancel();
  // Each cancelled request leaves within a poll round; a request stuck beyond that
  // keeps libcurl alive rather than have it cleaned up under its feet.
  if (!gActiveDone.wait_for(lock, std::chrono::seconds(2), [] { return gActive.empty(); })) return;
  if (gInitialised) curl_global_cleanup();
}

}  // namespace engine::Http
