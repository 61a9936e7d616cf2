#pragma once
// Thread-safe logger. Every message goes to stderr and to each threaded callback,
// which runs on the thread that logged (the remote log relies on that).
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

class Log {
 public:
  using Callback =
      std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

  static void Info(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
  static void Assert(const std::string& message);
  static void Exception(const std::string& message);
  static void Write(LogType type, const std::string& message);

  // Returns an id for RemoveThreadedCallback. Callbacks must be quick and may run on any thread.
  static int AddThreadedCallback(Callback callback);
  static void RemoveThreadedCallback(int id);

  // Echo to stderr (on by default; tests that expect errors may quieten it).
  static void SetEcho(bool echo);
};

// Builds a message from stream-able parts: Log::Error(Str("[Tag] ", value)).
template <typename... Parts>
std::string Str(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

}  // namespace engine
