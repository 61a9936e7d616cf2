#pragma once
// A countdown on the global tick. Its deadline is kept in device-uptime seconds, so a
// resume recomputes the remaining time from the deadline. Construct, Start once, and
// Stop or let it complete; to count again, make a new one.
#include <functional>
#include <memory>

class TickTimer {
 public:
  TickTimer(float seconds, std::function<void()> complete, std::function<void(float)> tick);
  // Subscribed by address, so neither copied nor moved; leaving scope unsubscribes.
  TickTimer(const TickTimer&) = delete;
  TickTimer& operator=(const TickTimer&) = delete;
  ~TickTimer();

  void Start();
  // Moves the remaining time and the deadline (negative shortens).
  void Add(float seconds);
  // Ends the countdown without Complete.
  void Stop();
  bool TimerStopped() const { return _timerStopped; }

  // Read-outs for owners and tests.
  float Seconds() const { return _seconds; }
  float FinishSecondsSinceStartup() const { return _finishSecondsSinceStartup; }

 private:
  void OnTick();
  void Unsubscribe();
  void OnSecondsChangeInPause(float uptime);
  // Raises Complete without stopping; nothing calls it.
  void OnComplete();

  std::function<void()> Complete;
  std::function<void(float)> Tick;
  float _seconds = 0;
  float _finishSecondsSinceStartup = 0;
  bool _timerStopped = false;
  // Cleared by the destructor: a handler may destroy its own countdown (an owner that
  // replaces a finished timer from Complete), and the tick code must notice.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
