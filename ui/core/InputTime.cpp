/*
 * Refreshes a real-time frame delta from the engine's clocks.
 */
#include "ui/core/InputTime.h"

#include <algorithm>

#include "engine/Time.h"

namespace Tarnwick::UI {

InputTime::InputTime()
    : _lastRealTime(engine::Time::realtimeSinceStartup()), deltaTime_(engine::Time::maximumDeltaTime()) {}

void InputTime::Update() {
  float now = engine::Time::realtimeSinceStartup();
  float scale = engine::Time::timeScale();
  // Near a zero scale the division breaks down, so the real clock is used, capped at about 0.067
  // seconds.
  if (scale < 0.001f)
    deltaTime_ = std::min(0.06666667f, now - _lastRealTime);
  else
    deltaTime_ = engine::Time::deltaTime() / scale;
  _lastRealTime = now;
}

}  // namespace Tarnwick::UI
