/*
 * Serves both axis shortcuts with one helper, which records the coordinate, moves the node and
 * builds a tween back to the recorded value.
 */
#include "ui/core/ShortcutExtensionsTransform.h"

namespace {

engine::Tween LocalMoveFrom(engine::Transform* target, float startValue, float duration, bool xAxis) {
  // Read before the jump, since the old coordinate is the tween's end: with x at 40 and startValue
  // -200, the node appears at -200 and returns to 40. The target must not be null.
  engine::Vector3 p = target->localPosition();
  float back = xAxis ? p.x : p.y;
  target->SetLocalPosition(xAxis ? engine::Vector3{startValue, p.y, p.z}
                                 : engine::Vector3{p.x, startValue, p.z});
  engine::Handle<engine::Transform> h = target;
  // The zeros in the end value belong to axes the constraint excludes, so they don't pull the node
  // to the origin.
  return engine::Tweens::To(
             target, [h] { return h ? h->localPosition() : engine::Vector3{}; },
             [h](engine::Vector3 v) {
               if (h) h->SetLocalPosition(v);
             },
             xAxis ? engine::Vector3{back, 0, 0} : engine::Vector3{0, back, 0}, duration)
      .SetOptions(xAxis ? engine::AxisConstraint::X : engine::AxisConstraint::Y);
}

}  // namespace

engine::Tween ShortcutExtensionsTransform::DOLocalMoveFromX(engine::Transform* target, float startValue,
                                                            float duration) {
  return LocalMoveFrom(target, startValue, duration, true);
}

engine::Tween ShortcutExtensionsTransform::DOLocalMoveFromY(engine::Transform* target, float startValue,
                                                            float duration) {
  return LocalMoveFrom(target, startValue, duration, false);
}
