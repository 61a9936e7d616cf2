/*
 * Builds tweens that move a camera anchor's Offset or scale a transform in x and y. The offset
 * shortcuts differ in the end value and axis they pass to OffsetTween, while DOScaleXY needs a
 * setter of its own.
 */
#include "ui/core/ShortcutExtensionsAnchor.h"

namespace {

// Getter and setter through a handle: a tween outliving its anchor writes nothing.
engine::Tween OffsetTween(Tarnwick::UI::CameraAnchor* anchor, engine::Vector2 end, float duration,
                          engine::AxisConstraint axis) {
  engine::Handle<Tarnwick::UI::CameraAnchor> h = anchor;
  return engine::Tweens::To(
             anchor, [h] { return h ? h->Offset : engine::Vector2{}; },
             [h](engine::Vector2 v) {
               if (h) h->Offset = v;
             },
             end, duration)
      .SetOptions(axis);
}

}  // namespace

engine::Tween ShortcutExtensionsAnchor::DOOffsetMoveX(Tarnwick::UI::CameraAnchor* anchor, float offsetX,
                                                      float duration) {
  // The zero is a filler for y, which the X constraint leaves out of the tween, so the anchor
  // isn't pulled to y = 0.
  return OffsetTween(anchor, {offsetX, 0}, duration, engine::AxisConstraint::X);
}

engine::Tween ShortcutExtensionsAnchor::DOOffsetMoveY(Tarnwick::UI::CameraAnchor* anchor, float offsetY,
                                                      float duration) {
  return OffsetTween(anchor, {0, offsetY}, duration, engine::AxisConstraint::Y);
}

engine::Tween ShortcutExtensionsAnchor::DOOffsetMoveXY(Tarnwick::UI::CameraAnchor* anchor, float x, float y,
                                                       float duration) {
  return OffsetTween(anchor, {x, y}, duration, engine::AxisConstraint::None);
}

engine::Tween ShortcutExtensionsAnchor::DOScaleXY(engine::Transform* target, float endValue, float duration) {
  engine::Handle<engine::Transform> h = target;
  // The tween runs on all three components, but the setter drops the tweened z and writes the live
  // one back: a node at (1, 1, 1) sent to 2 ends at (2, 2, 1).
  return engine::Tweens::To(
      target, [h] { return h ? h->localScale() : engine::Vector3{}; },
      [h](engine::Vector3 v) {
        if (h) h->SetLocalScale({v.x, v.y, h->localScale().z});
      },
      engine::Vector3{endValue, endValue, endValue}, duration);
}
