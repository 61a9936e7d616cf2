#pragma once
// The one trusted clock: network time fetched once per start from an HTTP "date"
// header, then advanced by the device's uptime, which the player cannot set.
#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "core/DateTime.h"
#include "engine/Event.h"

class TimeManager {
 public:
  // Local time of the last successful request; ticks 0 until then.
  static Tarnwick::DateTime LoadTime;
  // Device uptime when LoadTime became valid.
  static float _loadTime;
  static std::atomic<double> TimeDistinction;
  static engine::Event<> LoadTimeComplete;
  static engine::Event<> LoadTimeFailure;

  // The device's local time until network time is known; then LoadTime plus the uptime since.
  static Tarnwick::DateTime CurrentTime();
  // Starts one network-time request unless one is running.
  static void CheckDateTimeDistinction();

  // Where the time comes from (a setting): the root of a public web site.
  static std::string Url();
  static void SetUrl(const std::string& url);
  static constexpr long kTimeoutMs = 5000;

  static bool IsCheckInProgress() { return _checkInProgress.load(); }
  // Waits for the worker to end (tests).
  static void JoinWorker();
  // Cancels a request under way and joins the worker, without waiting for the time-out.
  // The game calls it when its loop has ended; it also runs at exit, before libcurl's
  // clean-up, for any path that leaves without it.
  static void Shutdown();

  // Replaces how the worker thread is started (a starter that throws std::system_error
  // stands for a thread that cannot start); nullptr restores std::thread.
  using ThreadStarter = std::function<std::thread(std::function<void()>)>;
  static void SetThreadStarterForTests(ThreadStarter starter);

 private:
  static void Request(std::string url);
  static std::atomic<bool> _checkInProgress;
  static std::thread _thread;
};

class DeviceUptime {
 public:
  // Seconds since the device booted, including sleep.
  static float GetUptime();
};
