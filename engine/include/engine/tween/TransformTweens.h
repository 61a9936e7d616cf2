#pragma once
// Tween shortcuts for transforms. Each makes one value tween of a transform property,
// targets the transform (Tweens::Kill(transform) finds it) and holds the transform by
// handle: once the transform is destroyed the tween kills itself at its next step
// instead of writing to freed memory.
#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

namespace TransformTweens {

// World position.
Tween DOMove(Transform* target, Vector3 endValue, float duration, bool snapping = false);
Tween DOMoveX(Transform* target, float endValue, float duration, bool snapping = false);
Tween DOMoveY(Transform* target, float endValue, float duration, bool snapping = false);
Tween DOMoveZ(Transform* target, float endValue, float duration, bool snapping = false);
// Local position.
Tween DOLocalMove(Transform* target, Vector3 endValue, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform* target, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform* target, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform* target, float endValue, float duration, bool snapping = false);
// Local scale.
Tween DOScale(Transform* target, Vector3 endValue, float duration);
Tween DOScale(Transform* target, float endValue, float duration);
Tween DOScaleX(Transform* target, float endValue, float duration);
Tween DOScaleY(Transform* target, float endValue, float duration);
// Rotation about z in degrees, local or world; the angle moves the plain way from the
// current angle (taken in -180..180) to endValue, so 0 -> 270 turns through 270 degrees.
Tween DOLocalRotate(Transform* target, float endZ, float duration);
Tween DORotate(Transform* target, float endZ, float duration);
// Shakes the local scale by punch and settles back to where it started: `vibrato`
// oscillations over the duration, each swing (1 - elasticity) short of reversing fully.
Tween DOPunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace TransformTweens
}  // namespace engine
