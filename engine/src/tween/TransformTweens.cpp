/*
 * Builds tweens that animate a Transform's position, rotation or scale. The public functions go
 * through Make, directly or by way of Position, LocalPosition and LocalScale, and Make supplies a
 * getter and setter to Tweens::To. Both closures resolve a Handle on each call, so a tween can
 * outlive its transform. A null target gives an empty Tween, on which the chained SetOptions and
 * SetEase calls must still work.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <memory>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine::TransformTweens {

namespace {
constexpr float kPi = 3.14159265358979f;

// A tween whose getter and setter reach the transform through a handle. When the
// transform has gone, the setter kills the tween itself (the weak self-reference keeps
// the tween from owning itself).
template <typename T, typename Get, typename Set>
Tween Make(Transform* target, Get get, Set set, T end, float duration) {
  if (!target) return {};
  Handle<Transform> handle(target);
  // Filled in after Tweens::To returns, because the setter has to exist before the core it refers
  // to; copies of the setter share this one slot.
  auto self = std::make_shared<std::weak_ptr<detail::TweenCore>>();
  auto getter = [handle, get]() -> T {
    Transform* t = handle.Get();
    return t ? get(t) : T{};
  };
  auto setter = [handle, set, self](T value) {
    Transform* t = handle.Get();
    if (!t) {
      if (auto core = self->lock()) Tween(core).Kill();
      return;
    }
    set(t, value);
  };
  Tween tween = Tweens::To(static_cast<const void*>(target), getter, setter, end, duration);
  *self = tween.Core();
  return tween;
}

// The single-axis callers pass 0 in the other components and depend on axis to keep those from
// being applied, or DOMoveX would pull y and z to 0.
Tween Position(Transform* t, Vector3 end, float duration, AxisConstraint axis, bool snapping) {
  return Make<Vector3>(
             t, [](Transform* x) { return x->position(); },
             [](Transform* x, Vector3 v) { x->SetPosition(v); }, end, duration)
      .SetOptions(axis, snapping);
}

Tween LocalPosition(Transform* t, Vector3 end, float duration, AxisConstraint axis, bool snapping) {
  return Make<Vector3>(
             t, [](Transform* x) { return x->localPosition(); },
             [](Transform* x, Vector3 v) { x->SetLocalPosition(v); }, end, duration)
      .SetOptions(axis, snapping);
}

Tween LocalScale(Transform* t, Vector3 end, float duration, AxisConstraint axis) {
  return Make<Vector3>(
             t, [](Transform* x) { return x->localScale(); },
             [](Transform* x, Vector3 v) { x->SetLocalScale(v); }, end, duration)
      .SetOptions(axis, false);
}

// -180..180, so a tween starts from the angle as a person would read it.
float Signed(float degrees) {
  // fmod keeps the sign of its input, hence both corrections: 350 becomes -10, -270 becomes 90,
  // and 180 stays 180.
  float a = std::fmod(degrees, 360.0f);
  if (a > 180) a -= 360;
  if (a < -180) a += 360;
  return a;
}
}  // namespace

Tween DOMove(Transform* t, Vector3 end, float d, bool snap) {
  return Position(t, end, d, AxisConstraint::None, snap);
}
Tween DOMoveX(Transform* t, float end, float d, bool snap) {
  return Position(t, {end, 0, 0}, d, AxisConstraint::X, snap);
}
Tween DOMoveY(Transform* t, float end, float d, bool snap) {
  return Position(t, {0, end, 0}, d, AxisConstraint::Y, snap);
}
Tween DOMoveZ(Transform* t, float end, float d, bool snap) {
  return Position(t, {0, 0, end}, d, AxisConstraint::Z, snap);
}

Tween DOLocalMove(Transform* t, Vector3 end, float d, bool snap) {
  return LocalPosition(t, end, d, AxisConstraint::None, snap);
}
Tween DOLocalMoveX(Transform* t, float end, float d, bool snap) {
  return LocalPosition(t, {end, 0, 0}, d, AxisConstraint::X, snap);
}
Tween DOLocalMoveY(Transform* t, float end, float d, bool snap) {
  return LocalPosition(t, {0, end, 0}, d, AxisConstraint::Y, snap);
}
Tween DOLocalMoveZ(Transform* t, float end, float d, bool snap) {
  return LocalPosition(t, {0, 0, end}, d, AxisConstraint::Z, snap);
}

Tween DOScale(Transform* t, Vector3 end, float d) {
  return LocalScale(t, end, d, AxisConstraint::None);
}
Tween DOScale(Transform* t, float end, float d) {
  return LocalScale(t, {end, end, end}, d, AxisConstraint::None);
}
Tween DOScaleX(Transform* t, float end, float d) {
  return LocalScale(t, {end, 0, 0}, d, AxisConstraint::X);
}
Tween DOScaleY(Transform* t, float end, float d) {
  return LocalScale(t, {0, end, 0}, d, AxisConstraint::Y);
}

// endZ is used as given while the start is folded by Signed: from 350 to 90 the tween starts at
// -10 and turns through 100 degrees.
Tween DOLocalRotate(Transform* t, float endZ, float d) {
  return Make<float>(
      t, [](Transform* x) { return Signed(x->localEulerAngles().z); },
      [](Transform* x, float z) {
        // x and y are read afresh on each step, so the tween doesn't hold them at their values
        // from its start.
        Vector3 e = x->localEulerAngles();
        x->SetLocalEulerAngles({e.x, e.y, z});
      },
      endZ, d);
}

Tween DORotate(Transform* t, float endZ, float d) {
  return Make<float>(
      t, [](Transform* x) { return Signed(x->eulerAngles().z); },
      [](Transform* x, float z) {
        Vector3 e = x->eulerAngles();
        x->SetRotation(Quaternion::Euler(e.x, e.y, z));
      },
      endZ, d);
}

// vibrato counts half waves, at least 1, and elasticity, limited to 0..1, scales those that swing
// below the start. With vibrato 2, elasticity 0.5 and punch 1, p = 0.25 adds 1 * 0.75 = 0.75 and p
// = 0.75 adds -0.5 * 0.25 = -0.125.
Tween DOPunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  struct State {
    Vector3 start;
  };
  auto state = std::make_shared<State>();
  const float swings = static_cast<float>(vibrato < 1 ? 1 : vibrato);
  elasticity = elasticity < 0 ? 0 : (elasticity > 1 ? 1 : elasticity);
  // The tween runs a progress value 0..1; the start scale is read when it starts.
  return Make<float>(
             t,
             [state](Transform* x) {
               // The setter builds on this value, so the getter has to run before it; state is
               // shared by both closures for that.
               state->start = x->localScale();
               return 0.0f;
             },
             [state, punch, swings, elasticity](Transform* x, float p) {
               float wave = std::sin(p * kPi * swings);
               if (wave < 0) wave *= elasticity;
               // The factor 1 - p fades the swings and is 0 at p = 1, so the scale ends where it
               // began.
               x->SetLocalScale(state->start + punch * (wave * (1 - p)));
             },
             1.0f, d)
      .SetEase(Ease::Linear);
}

}  // namespace engine::TransformTweens
