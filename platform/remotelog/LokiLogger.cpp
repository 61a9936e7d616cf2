#include "platform/remotelog/LokiLogger.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "core/ApplicationObserver.h"
#include "engine/Http.h"
#include "engine/JsonAsset.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "platform/remotelog/BuildLabel.h"

using Clock = std::chrono::system_clock;

namespace {

// Kept for the whole process (never freed): a logging thread may still be inside the
// handler while the process exits, and a worker left behind by a bounded stop may
// still be finishing.
struct State {
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<std::string> queue;
  bool initialised = false;
  bool running = false;   // the worker takes records
  bool stopping = false;  // the worker is asked to leave
  bool busy = false;      // a request is under way
  bool exited = true;
  std::thread worker;
  engine::Http::Cancellation cancel;

  std::optional<LokiLogger::Settings> testSettings;
  LokiLogger::Settings settings;
  std::string endpoint;
  std::function<Clock::time_point()> clock;

  int callbackId = 0;
  std::atomic<bool> hooked{false};
  std::atomic<uint64_t> sent{0}, failed{0}, dropped{0};
};

State& S() {
  static State* s = new State;
  return *s;
}

// Set on the worker: what it logs itself (its own failures) is never pushed, or a
// failing push would queue another push of its failure, for ever.
thread_local bool tSender = false;

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

LokiLogger::Settings ReadSettings() {
  LokiLogger::Settings s;
  auto asset = engine::Resources::Load<engine::JsonAsset>(LokiLogger::kSettingsAsset);
  if (!asset || !asset->json.is_object()) return s;
  const auto& j = asset->json;
  auto text = [&](const char* key, std::string& out) {
    if (j.contains(key) && j[key].is_string()) out = j[key].get<std::string>();
  };
  text("Host", s.Host);
  text("Path", s.Path);
  if (j.contains("TimeoutMs") && j["TimeoutMs"].is_number_integer()) s.TimeoutMs = j["TimeoutMs"].get<long>();
  if (j.contains("QueueCapacity") && j["QueueCapacity"].is_number_integer())
    s.QueueCapacity = j["QueueCapacity"].get<int>();
  return s;
}

// The push address from the settings; "" leaves the log off. Only HTTPS: the records
// carry device paths and game state, which must not cross the network in the clear.
std::string MakeEndpoint(const LokiLogger::Settings& s) {
  std::string host = Trim(s.Host);
  if (host.empty()) return "";
  auto scheme = host.find("://");
  if (scheme == std::string::npos) {
    host = "https://" + host;
  } else if (host.compare(0, scheme, "https") != 0) {
    engine::Log::Warning("[LokiLogger] The log host is not an https:// address; the remote log stays off");
    return "";
  }
  while (!host.empty() && host.back() == '/') host.pop_back();
  std::string path = Trim(s.Path);
  if (path.empty() || path[0] != '/') path = "/" + path;
  return host + path;
}

void WorkerLoop() {
  tSender = true;
  State& st = S();
  bool failing = false;
  for (;;) {
    std::string record;
    std::string url;
    long timeoutMs;
    {
      std::unique_lock lock(st.mutex);
      st.wake.wait(lock, [&] { return st.stopping || !st.queue.empty(); });
      if (st.stopping) break;
      record = std::move(st.queue.front());
      st.queue.pop_front();
      st.busy = true;
      url = st.endpoint;
      timeoutMs = st.settings.TimeoutMs;
    }
    engine::Http::Response r = engine::Http::PostJson(url, record, timeoutMs, {}, &st.cancel);
    bool ok = r.ok && r.status >= 200 && r.status < 300;
    if (ok) {
      ++st.sent;
      failing = false;
    } else {
      ++st.failed;
      // Once per spell of failures: a dead server must not flood the local log either.
      if (!failing && !r.cancelled)
        engine::Log::Warning("[LokiLogger] A record did not reach the log server (" +
                             (r.ok ? "HTTP status " + std::to_string(r.status) : r.error) +
                             "); further failures are not logged until one succeeds");
      failing = true;
    }
    std::lock_guard lock(st.mutex);
    st.busy = false;
    st.idle.notify_all();
  }
  std::lock_guard lock(st.mutex);
  st.busy = false;
  st.exited = true;
  st.idle.notify_all();
}

// The remote log's stop at exit runs before libcurl's own clean-up (registered after
// it), so the worker is out of libcurl by then.
void RegisterExitStop() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::Http::Init();
  std::atexit([] { LokiLogger::Stop(std::chrono::milliseconds(500)); });
}

}  // namespace

void LokiLogger::Init() {
  if (engine::Platform::Current() == engine::RuntimePlatform::LinuxEditor) return;
  State& st = S();
  Settings settings;
  {
    std::lock_guard lock(st.mutex);
    // A second hook would push every message twice.
    if (st.initialised) return;
    st.initialised = true;
    settings = st.testSettings ? *st.testSettings : ReadSettings();
    if (settings.QueueCapacity < 1) settings.QueueCapacity = 1;
    if (settings.TimeoutMs < 1) settings.TimeoutMs = 1;
  }
  std::string endpoint = MakeEndpoint(settings);
  if (endpoint.empty()) return;

  engine::Log::Info("Включена отправка логов в Loki");
  RegisterExitStop();
  {
    std::lock_guard lock(st.mutex);
    st.settings = settings;
    st.endpoint = endpoint;
    st.running = true;
    st.exited = false;
    st.worker = std::thread(WorkerLoop);
  }
  st.callbackId = engine::Log::AddThreadedCallback(&LokiLogger::LogMessageReceivedThreaded);
  st.hooked = true;
  Tarnwick::ApplicationObserver::Quit.Add([] { Stop(); });
}

void LokiLogger::LogMessageReceivedThreaded(const std::string& condition, const std::string& stackTrace,
                                            engine::LogType type) {
  if (type == engine::LogType::Log || tSender) return;
  if (!S().hooked) return;
  SendLog(BuildRecord(type, condition, stackTrace, S().clock ? S().clock() : Clock::now()));
}

std::string LokiLogger::EscapeString(const std::string& s) {
  if (s.empty()) return s;
  std::string out;
  out.reserve(s.size() + 8);
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  return out;
}

std::string LokiLogger::MakeValidUtf8(const std::string& s) {
  static const char kReplacement[] = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(s.size());
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out += s[i++];
      continue;
    }
    size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
      len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      len = 3;
      if (b == 0xE0) lo = 0xA0;  // no overlong forms
      if (b == 0xED) hi = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      len = 4;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    }
    // The longest well-formed start is replaced as one character, as decoders do.
    size_t good = 1;
    if (len > 0) {
      for (; good < len && i + good < n; ++good) {
        auto c = static_cast<unsigned char>(s[i + good]);
        if (good == 1 ? (c < lo || c > hi) : (c < 0x80 || c > 0xBF)) break;
      }
    }
    if (len > 0 && good == len) {
      out.append(s, i, len);
      i += len;
    } else {
      out += kReplacement;
      i += good;
    }
  }
  return out;
}

std::string LokiLogger::FormatTime(Clock::time_point at) {
  auto sinceEpoch = at.time_since_epoch();
  auto secs = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
  auto frac = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - secs).count();
  std::time_t t = static_cast<std::time_t>(secs.count());
  std::tm tm{};
  localtime_r(&t, &tm);
  long offset = tm.tm_gmtoff;
  char sign = offset < 0 ? '-' : '+';
  if (offset < 0) offset = -offset;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%05d%c%02ld:%02ld", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(frac / 10000),
                sign, offset / 3600, (offset % 3600) / 60);
  return buf;
}

std::string LokiLogger::BuildRecord(engine::LogType type, const std::string& condition,
                                    const std::string& stackTrace, Clock::time_point at) {
  std::string line =
      EscapeString(MakeValidUtf8(condition)) + " Stacktrace:" + EscapeString(MakeValidUtf8(stackTrace));
  std::string build = EscapeString(MakeValidUtf8(RemoteLogBuild::Label()));
  return std::string("{\"streams\": [{\"labels\": \"{type=\\\"") + engine::LogTypeName(type) +
         "\\\", app=\\\"" + kApp + "\\\", build=\\\"" + build + "\\\"}\",\"entries\": [{\"ts\": \"" +
         FormatTime(at) + "\", \"line\": \"" + line + "\"}]}]}";
}

void LokiLogger::SendLog(const std::string& log) {
  State& st = S();
  {
    std::lock_guard lock(st.mutex);
    if (st.running && !st.stopping && st.queue.size() < static_cast<size_t>(st.settings.QueueCapacity)) {
      st.queue.push_back(log);
      st.wake.notify_one();
      return;
    }
  }
  ++st.dropped;
}

std::string LokiLogger::Endpoint() {
  std::lock_guard lock(S().mutex);
  return S().running ? S().endpoint : "";
}

LokiLogger::Stats LokiLogger::GetStats() {
  State& st = S();
  return {st.sent.load(), st.failed.load(), st.dropped.load()};
}

void LokiLogger::Stop(std::chrono::milliseconds wait) {
  State& st = S();
  if (st.hooked.exchange(false)) engine::Log::RemoveThreadedCallback(st.callbackId);
  std::unique_lock lock(st.mutex);
  if (!st.running) return;
  st.running = false;
  st.stopping = true;
  st.dropped += st.queue.size();
  st.queue.clear();
  st.wake.notify_all();
  st.cancel.Cancel();
  // A request wakes at once when cancelled; a worker still inside it after the wait is
  // left to finish on its own rather than hold up the quit.
  if (st.idle.wait_for(lock, wait, [&] { return st.exited; })) {
    lock.unlock();
    if (st.worker.joinable()) st.worker.join();
  } else if (st.worker.joinable()) {
    st.worker.detach();
  }
}

void LokiLogger::SetSettingsForTests(const Settings& settings) {
  std::lock_guard lock(S().mutex);
  S().testSettings = settings;
}

void LokiLogger::SetClockForTests(std::function<Clock::time_point()> clock) {
  S().clock = std::move(clock);
}

bool LokiLogger::WaitIdleForTests(std::chrono::milliseconds timeout) {
  State& st = S();
  std::unique_lock lock(st.mutex);
  return st.idle.wait_for(lock, timeout, [&] { return st.queue.empty() && !st.busy; });
}
