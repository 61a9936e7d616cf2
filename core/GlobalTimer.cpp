#include "core/GlobalTimer.h"

#include "core/ApplicationObserver.h"
#include "core/MainThreadHelper.h"
#include "core/TimeManager.h"

using Tarnwick::ApplicationObserver;
using Tarnwick::MainThreadHelper;

engine::Event<> GlobalTimer::Tick{"GlobalTimer.Tick"};
engine::Event<float> GlobalTimer::SecondsChangeInPause{"GlobalTimer.SecondsChangeInPause"};
bool GlobalTimer::_timerStoped = false;
bool GlobalTimer::_appPaused = false;
engine::RoutineHandle GlobalTimer::_timerRoutine;

namespace {
// Defined after the events, so destroyed before them.
bool gEventsAlive = false;
struct EventsSentinel {
  EventsSentinel() { gEventsAlive = true; }
  ~EventsSentinel() { gEventsAlive = false; }
} gSentinel;
}  // namespace

bool GlobalTimer::EventsAlive() {
  return gEventsAlive;
}

void GlobalTimer::Start() {
  if (_timerRoutine) MainThreadHelper::StopRoutineFromMainThread(_timerRoutine);
  _timerRoutine = MainThreadHelper::StartRoutineFromMainThread(TimerRoutine());
  // Taken out first, so a second Start cannot double every resume report.
  ApplicationObserver::Quit.Remove(&GlobalTimer::OnQuit);
  ApplicationObserver::Quit.Add(&GlobalTimer::OnQuit);
  if (ApplicationObserver* observer = ApplicationObserver::Instance()) {
    observer->Paused.Remove(&GlobalTimer::OnPaused);
    observer->Paused.Add(&GlobalTimer::OnPaused);
  }
}

void GlobalTimer::Stop() {
  _timerStoped = true;
  _timerRoutine = {};
}

engine::Routine GlobalTimer::TimerRoutine() {
  _timerStoped = false;
  while (!_timerStoped) {
    co_await engine::WaitSeconds(1.0f);
    // Ticks that fall into a pause are dropped, not queued: countdowns catch up on resume.
    if (!_timerStoped && !_appPaused) Tick();
  }
}

void GlobalTimer::OnQuit() {
  ApplicationObserver::Quit.Remove(&GlobalTimer::OnQuit);
  _timerStoped = true;
  _timerRoutine = {};
}

void GlobalTimer::OnPaused(bool paused) {
  _appPaused = paused;
  if (!paused) SecondsChangeInPause(DeviceUptime::GetUptime());
}
