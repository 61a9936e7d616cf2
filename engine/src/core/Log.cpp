/*
 * Echoes messages to stderr when enabled, then hands them to the registered callbacks. The level
 * methods all end in Write, which holds one mutex while it echoes and copies the callback list,
 * then calls the copies with the mutex released. The id returned on registration is the key for
 * later removal.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct CallbackEntry {
  int id;
  Log::Callback fn;
};

// A function-local static is ready even when another file logs during static initialization.
std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::vector<CallbackEntry>& Callbacks() {
  static std::vector<CallbackEntry> c;
  return c;
}
std::atomic<bool> gEcho{true};
std::atomic<int> gNextId{1};
// A callback that logs must not recurse into itself forever.
thread_local int tDepth = 0;

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Log:
      return "Log";
    case LogType::Exception:
      return "Exception";
  }
  return "Log";
}

void Log::Info(const std::string& m) {
  Write(LogType::Log, m);
}
void Log::Warning(const std::string& m) {
  Write(LogType::Warning, m);
}
void Log::Error(const std::string& m) {
  Write(LogType::Error, m);
}
void Log::Assert(const std::string& m) {
  Write(LogType::Assert, m);
}
void Log::Exception(const std::string& m) {
  Write(LogType::Exception, m);
}

void Log::Write(LogType type, const std::string& message) {
  std::vector<CallbackEntry> callbacks;
  {
    std::lock_guard lock(Mutex());
    if (gEcho.load()) {
      std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), message.c_str());
      std::fflush(stderr);
    }
    // Calling from a copy lets a callback log, add or remove callbacks without locking the
    // non-recursive mutex twice.
    callbacks = Callbacks();
  }
  // Depths 0, 1 and 2 reach the callbacks; a fourth nested call on the same thread is only echoed.
  if (tDepth > 2) return;
  ++tDepth;
  for (auto& c : callbacks) {
    try {
      c.fn(message, std::string(), type);
    } catch (...) {
      // A broken sink must not take the logger down with it.
    }
  }
  // Reached even after a callback throws, since the loop swallows exceptions.
  --tDepth;
}

int Log::AddThreadedCallback(Callback callback) {
  std::lock_guard lock(Mutex());
  int id = gNextId++;
  Callbacks().push_back({id, std::move(callback)});
  return id;
}

void Log::RemoveThreadedCallback(int id) {
  std::lock_guard lock(Mutex());
  std::erase_if(Callbacks(), [id](const CallbackEntry& e) { return e.id == id; });
}

void Log::SetEcho(bool echo) {
  gEcho = echo;
}

namespace detail {
uint64_t NextSubscriptionId() {
  static uint64_t next = 0;
  return ++next;
}
void LogHandlerException(const char* eventName, const char* what) {
  Log::Exception(Str("Handler of ", eventName, " threw: ", what));
}
}  // namespace detail

}  // namespace engine
