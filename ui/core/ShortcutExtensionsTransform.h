#pragma once
// "From" moves of a transform's local x or y: the axis jumps to startValue at once and
// the tween brings it back to where it was.
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

class ShortcutExtensionsTransform {
 public:
  static engine::Tween DOLocalMoveFromX(engine::Transform* target, float startValue, float duration);
  static engine::Tween DOLocalMoveFromY(engine::Transform* target, float startValue, float duration);
};
