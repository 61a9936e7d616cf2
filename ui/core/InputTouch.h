#pragma once
// One sample of a touch (or of the mouse, as finger 9999), copied by value.
#include <string>

#include "engine/Input.h"
#include "engine/Math.h"

namespace Tarnwick::UI {

class InputTouch {
 public:
  // Phases as the engine numbers them.
  static constexpr int Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4;

  InputTouch() = default;
  InputTouch(int phase, int fingerId, engine::Vector2 position, engine::Vector2 deltaPosition,
             float deltaTime)
      : phase_(phase),
        fingerId_(fingerId),
        position_(position),
        deltaPosition_(deltaPosition),
        deltaTime_(deltaTime) {}
  // Phase, finger and position only; the engine's delta is not carried over.
  explicit InputTouch(const engine::Touch& touch)
      : phase_(static_cast<int>(touch.phase)), fingerId_(touch.fingerId), position_(touch.position) {}

  int Phase() const { return phase_; }
  int FingerId() const { return fingerId_; }
  engine::Vector2 Position() const { return position_; }
  engine::Vector2 DeltaPosition() const { return deltaPosition_; }
  float DeltaTime() const { return deltaTime_; }
  std::string ToString() const;

 private:
  int phase_ = Began;
  int fingerId_ = 0;
  engine::Vector2 position_;
  engine::Vector2 deltaPosition_;
  float deltaTime_ = 0;
};

}  // namespace Tarnwick::UI
