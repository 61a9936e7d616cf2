#pragma once
// One tick per second of game time for the whole game. Countdowns (TickTimer) build on
// it; on resume it reports the device uptime so each countdown can recompute what is
// left from its deadline instead of losing the time spent in the background.
#include "engine/Event.h"
#include "engine/Routine.h"

class GlobalTimer {
 public:
  static engine::Event<> Tick;
  static engine::Event<float> SecondsChangeInPause;

  // Starts (or restarts) the tick routine on the main-thread helper and follows the
  // application observer's quit and pause (this creates the observer).
  static void Start();
  // Stops ticking; the routine ends at its next step.
  static void Stop();

  // False once the process is tearing down its statics, so a countdown held by another
  // static can still be destroyed after the events are gone.
  static bool EventsAlive();

  static bool _timerStoped;
  static bool _appPaused;
  static engine::RoutineHandle _timerRoutine;

 private:
  static engine::Routine TimerRoutine();
  static void OnQuit();
  static void OnPaused(bool paused);
};
