#pragma once
// A move tween for a pooled effect that dies with the effect's return to the pool, so a
// released effect stops moving and its next use does not resume the old tween.
#include <cstdint>
#include <map>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

class PoolableFx;

class PoolableFxExtensions {
 public:
  // Each instance's last registered tween; entries stay (bounded by the pool's size).
  static std::map<int64_t, engine::Tween> Used;

  // World move of the instance's transform to endValue over duration, registered for fx.
  static engine::Tween DOMove(PoolableFx* fx, engine::Vector3 endValue, float duration,
                              bool snapping = false);
  static void AddTweener(PoolableFx* fx, engine::Tween tween);

 private:
  static void OnResetFx(PoolableFx* fx);
  static bool subscribed_;
};
