#pragma once
// Tween shortcuts for camera anchors (their pixel Offset) and transform scale. Each
// returns the tween, targeted at the object, for the caller to configure further.
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "ui/core/CameraAnchor.h"

class ShortcutExtensionsAnchor {
 public:
  static engine::Tween DOOffsetMoveX(Tarnwick::UI::CameraAnchor* anchor, float offsetX, float duration);
  static engine::Tween DOOffsetMoveY(Tarnwick::UI::CameraAnchor* anchor, float offsetY, float duration);
  static engine::Tween DOOffsetMoveXY(Tarnwick::UI::CameraAnchor* anchor, float x, float y, float duration);
  // Local x and y to endValue; z keeps its current value.
  static engine::Tween DOScaleXY(engine::Transform* target, float endValue, float duration);
};
