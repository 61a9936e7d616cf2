#include "core/TimeManager.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "core/Clock.h"
#include "core/MainThreadHelper.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Platform.h"

using Tarnwick::DateTime;

Tarnwick::DateTime TimeManager::LoadTime{};
float TimeManager::_loadTime = 0;
std::atomic<double> TimeManager::TimeDistinction{0};
engine::Event<> TimeManager::LoadTimeComplete{"TimeManager.LoadTimeComplete"};
engine::Event<> TimeManager::LoadTimeFailure{"TimeManager.LoadTimeFailure"};
std::atomic<bool> TimeManager::_checkInProgress{false};
std::thread TimeManager::_thread;

namespace {
// The uptime baseline starts when the class is first used.
void FirstUse() {
  static bool done = false;
  if (done) return;
  done = true;
  TimeManager::_loadTime = DeviceUptime::GetUptime();
}

std::mutex gUrlMutex;
// HTTPS with certificate checks, so a peer on the path cannot hand the game a false date.
std::string gUrl = "https://www.google.com/";

// Lets Shutdown stop the request under way at once.
engine::Http::Cancellation gCancel;
TimeManager::ThreadStarter gStarter;

// Registered after libcurl's own exit clean-up, so it runs first: the worker is out of
// libcurl and joined before libcurl and its TLS library are torn down.
void RegisterExitShutdown() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::Http::Init();
  std::atexit([] { TimeManager::Shutdown(); });
}
}  // namespace

float DeviceUptime::GetUptime() {
  auto ms = static_cast<int64_t>(engine::DeviceUptime::Seconds() * 1000.0);
  return static_cast<float>(ms) * 0.001f;
}

std::string TimeManager::Url() {
  std::lock_guard lock(gUrlMutex);
  return gUrl;
}

void TimeManager::SetUrl(const std::string& url) {
  std::lock_guard lock(gUrlMutex);
  gUrl = url;
}

DateTime TimeManager::CurrentTime() {
  FirstUse();
  if (LoadTime.Ticks == 0) return Tarnwick::Clock::LocalNow();
  float since = DeviceUptime::GetUptime() - _loadTime;
  DateTime t = Tarnwick::Clock::AddSeconds(LoadTime, static_cast<double>(since));
  t.Kind = Tarnwick::DateTimeKind::Local;
  return t;
}

void TimeManager::CheckDateTimeDistinction() {
  FirstUse();
  if (_checkInProgress.exchange(true)) return;
  RegisterExitShutdown();
  if (_thread.joinable()) _thread.join();  // the last worker has ended already
  gCancel.Reset();
  std::function<void()> work = [url = Url()] { Request(url); };
  try {
    _thread = gStarter ? gStarter(std::move(work)) : std::thread(std::move(work));
  } catch (const std::system_error& e) {
    // No worker means no outcome from it: fail here, so the loading page still goes on.
    engine::Log::Info(std::string("Network time request failed: can't start its thread: ") + e.what());
    _checkInProgress = false;
    Tarnwick::MainThreadHelper::Run([] { LoadTimeFailure(); });
  }
}

void TimeManager::JoinWorker() {
  if (_thread.joinable()) _thread.join();
}

void TimeManager::Shutdown() {
  gCancel.Cancel();
  JoinWorker();
}

void TimeManager::SetThreadStarterForTests(ThreadStarter starter) {
  gStarter = std::move(starter);
}

void TimeManager::Request(std::string url) {
  auto fail = [](const std::string& why) {
    engine::Log::Info(why);
    _checkInProgress = false;
    Tarnwick::MainThreadHelper::Run([] { LoadTimeFailure(); });
  };
  engine::Http::Response r = engine::Http::Get(url, kTimeoutMs, &gCancel);
  if (!r.ok) return fail("Network time request failed: " + r.error);
  if (r.status < 200 || r.status >= 400)
    return fail("Network time request failed: HTTP status " + std::to_string(r.status));
  auto it = r.headers.find("date");
  if (it == r.headers.end()) return fail("Network time request failed: no date header");
  DateTime utc;
  if (!Tarnwick::Clock::ParseHttpDate(it->second, utc))
    return fail("Network time request failed: can't read date '" + it->second + "'");
  DateTime local = Tarnwick::Clock::ToLocalTime(utc);
  DateTime deviceUtc = Tarnwick::Clock::UtcNow();
  // Whole minutes, truncated toward zero.
  double minutes =
      static_cast<double>((local.Ticks - deviceUtc.Ticks) / (60 * Tarnwick::Clock::kTicksPerSecond));
  TimeDistinction = minutes;
  engine::Log::Info("Now: " + Tarnwick::Clock::ToString(Tarnwick::Clock::LocalNow()) +
                    " Internet: " + Tarnwick::Clock::ToString(local) +
                    " TimeDistinction: " + std::to_string(static_cast<long long>(minutes)));
  _checkInProgress = false;
  Tarnwick::MainThreadHelper::Run([local] {
    LoadTime = local;
    _loadTime = DeviceUptime::GetUptime();
    LoadTimeComplete();
  });
}
