/*
 * Counts down by one second per global tick; a resume notice first recomputes the remainder from
 * the uptime deadline, then runs the same step. At zero, Complete runs before Stop, so
 * TimerStopped is still false inside that handler.
 */
#include "core/TickTimer.h"

#include <algorithm>

#include "core/GlobalTimer.h"
#include "core/TimeManager.h"

TickTimer::TickTimer(float seconds, std::function<void()> complete, std::function<void(float)> tick)
    : Complete(std::move(complete)), Tick(std::move(tick)), _seconds(seconds) {}

TickTimer::~TickTimer() {
  *alive_ = false;
  Unsubscribe();
}

void TickTimer::Unsubscribe() {
  if (!GlobalTimer::EventsAlive()) return;
  // Every occurrence: a countdown started twice is subscribed twice.
  while (GlobalTimer::Tick.Remove(this, &TickTimer::OnTick)) {
  }
  while (GlobalTimer::SecondsChangeInPause.Remove(this, &TickTimer::OnSecondsChangeInPause)) {
  }
}

void TickTimer::Start() {
  GlobalTimer::Tick.Add(this, &TickTimer::OnTick);
  GlobalTimer::SecondsChangeInPause.Add(this, &TickTimer::OnSecondsChangeInPause);
  _finishSecondsSinceStartup = DeviceUptime::GetUptime() + _seconds;
}

void TickTimer::Add(float seconds) {
  _seconds += seconds;
  _finishSecondsSinceStartup += seconds;
}

void TickTimer::Stop() {
  Unsubscribe();
  Complete = nullptr;
  Tick = nullptr;
  _timerStopped = true;
}

void TickTimer::OnTick() {
  if (_timerStopped) return;
  std::shared_ptr<bool> alive = alive_;
  _seconds -= 1;
  // Called from a copy: the handler may stop or destroy this countdown.
  if (auto tick = Tick) {
    // A resume past the deadline leaves a negative remainder, which the handler sees as 0.
    tick(std::max(0.0f, _seconds));
    if (!*alive) return;
  }
  if (_seconds > 0) return;
  // A tick handler that called Stop has cleared Complete, so nothing is raised here even at zero.
  if (auto complete = Complete) {
    complete();
    if (!*alive) return;
  }
  Stop();
}

void TickTimer::OnSecondsChangeInPause(float uptime) {
  // With the deadline at 100 and uptime 40 this gives 60, and OnTick then reports 59.
  _seconds = _finishSecondsSinceStartup - uptime;
  OnTick();
}

void TickTimer::OnComplete() {
  if (auto complete = Complete) complete();
}
