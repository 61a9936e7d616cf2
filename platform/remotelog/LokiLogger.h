#pragma once
// Pushes the game's warnings, errors, assertions and exceptions to the log server named
// by the build's settings (the asset "Config/RemoteLog"), one HTTPS POST per message.
// One worker thread sends; the thread that logs only builds the record and queues it, so
// a slow or dead server never holds up the game. A full queue drops the record and
// counts it. An empty host leaves the log off.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Log.h"

class LokiLogger {
 public:
  static constexpr const char* kApp = "Zindara";
  static constexpr const char* kSettingsAsset = "Config/RemoteLog";

  // The build's settings of the remote log.
  struct Settings {
    std::string Host;  // scheme and host of the log server, "https://logs.example"
    std::string Path = "/api/prom/push";
    long TimeoutMs = 5000;   // per request
    int QueueCapacity = 64;  // records waiting for the worker
  };

  struct Stats {
    uint64_t sent = 0;     // the server answered 2xx
    uint64_t failed = 0;   // no answer or another status; the record is lost
    uint64_t dropped = 0;  // the queue was full or the log was stopping
  };

  // Switches the push on; called once by the loading page on the main thread. Does
  // nothing in the editor, without a log host, or a second time.
  static void Init();

  // The engine log's threaded callback: runs on the thread that logged.
  static void LogMessageReceivedThreaded(const std::string& condition, const std::string& stackTrace,
                                         engine::LogType type);
  // Escapes text for a JSON string value.
  static std::string EscapeString(const std::string& s);
  // Queues one record for the worker; drops it when the queue is full or the log is off.
  static void SendLog(const std::string& log);

  // The push address, or "" while the log is off.
  static std::string Endpoint();
  // The one-line record for a message logged at the given moment.
  static std::string BuildRecord(engine::LogType type, const std::string& condition,
                                 const std::string& stackTrace, std::chrono::system_clock::time_point at);
  // The device's local time as "2025-03-04T05:06:07.12345+03:00".
  static std::string FormatTime(std::chrono::system_clock::time_point at);
  // Replaces every byte that is not part of well-formed UTF-8 by U+FFFD, so the server
  // always gets valid JSON text.
  static std::string MakeValidUtf8(const std::string& s);

  static Stats GetStats();

  // Unhooks the log, drops what still waits and stops the worker, waiting at most
  // `wait` for a request under way (it is cancelled). Runs on ApplicationObserver.Quit.
  static void Stop(std::chrono::milliseconds wait = std::chrono::milliseconds(1000));

  // Tests: settings in place of the asset, a fixed clock, and a wait until the queue
  // is empty and no request is under way.
  static void SetSettingsForTests(const Settings& settings);
  static void SetClockForTests(std::function<std::chrono::system_clock::time_point()> clock);
  static bool WaitIdleForTests(std::chrono::milliseconds timeout);
};
