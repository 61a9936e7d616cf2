#pragma once
// Runs an action on the main thread after some seconds of game time, for static
// controllers and short-lived views that have no component of their own to host a
// routine. The one host object, "DelayedCall", is made on first use and survives
// scene loads, so pending calls do too.
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class DelayedCall final : public engine::Behaviour {
 public:
  static DelayedCall* Instance();
  // The action runs on a later frame, never inside Run, even for a delay of 0 or less.
  // While the time scale is 0 the wait does not advance.
  static engine::RoutineHandle Run(float delay, std::function<void()> action);
  // Cancels a pending call; an empty handle, or one whose call already ran, is ignored.
  static void Stop(const engine::RoutineHandle& handle);
  static void StopAll();

 private:
  static engine::Routine Wait(float delay, std::function<void()> action);
  static engine::Handle<DelayedCall> _instance;
};
