/*
 * Keeps one number, the container's local y, and converts it to and from a relative position. That
 * y is minus the height shown in the middle of the view, so reading, setting, dragging and
 * tweening all agree without stored scroll state. With H = 20 and h = 10 the middle can show y
 * from -5 (relative 1) to 5 (relative 0).
 */
#include "screens/hardmode/HardModeMapScroll.h"

#include <algorithm>
#include <memory>

#include "engine/Template.h"
#include "engine/tween/Tweens.h"

void RegisterHardModeMapScroll() {
  engine::ComponentRegistry::Register<HardModeMapScroll>(
      "HardModeMapScroll", [](engine::FieldTable<HardModeMapScroll>& t) {
        t.Field("_container", &HardModeMapScroll::_container)
            .Field("_containerHeight", &HardModeMapScroll::_containerHeight);
      });
}

float HardModeMapScroll::ViewHeight() {
  // Scaled by the transform, since the collider's size is in local units.
  engine::BoxCollider* box = Collider();
  return box ? box->size.y * transform()->lossyScale().y : 0;
}

// The container's local y that puts the view's middle at relative position r: the
// bottom end shows at 1, the top end at 0.
namespace {
float Top(float H, float h) {
  return H / 2 - h / 2;
}
}  // namespace

float HardModeMapScroll::RelativePositionOf(float nodeLocalY) {
  const float H = _containerHeight, h = ViewHeight();
  const float lo = h / 2 - H / 2, hi = Top(H, h);
  // With nothing to scroll the range is empty, and this also keeps the division below from
  // dividing by zero.
  if (hi <= lo) return 1;
  // For H = 20 and h = 10, a node at y 2 gives 1 - (2 + 5) / 10 = 0.3.
  return 1 - std::clamp((nodeLocalY - lo) / (hi - lo), 0.0f, 1.0f);
}

float HardModeMapScroll::ContainerRelativePosition() {
  engine::Transform* c = _container.Get();
  if (!c) return 1;
  // The container sits at minus the y shown in the middle.
  return RelativePositionOf(-c->localPosition().y);
}

void HardModeMapScroll::SetContainerRelativePosition(float value) {
  engine::Transform* c = _container.Get();
  if (!c) return;
  const float H = _containerHeight, h = ViewHeight();
  const float r = std::clamp(value, 0.0f, 1.0f);
  // The inverse of RelativePositionOf: 0.3 shows 5 - 0.3 * 10 = 2, so the container goes to y -2.
  const float shown = Top(H, h) - r * std::max(0.0f, H - h);
  engine::Vector3 p = c->localPosition();
  p.y = -shown;
  c->SetLocalPosition(p);
}

engine::Tween HardModeMapScroll::ScrollTo(float relative, float duration) {
  engine::Handle<HardModeMapScroll> self(this);
  return engine::Tweens::To(
      this,
      [self] {
        HardModeMapScroll* s = self.Get();
        return s ? s->ContainerRelativePosition() : 0.0f;
      },
      [self](float v) {
        if (HardModeMapScroll* s = self.Get()) s->SetContainerRelativePosition(v);
      },
      relative, duration);
}

void HardModeMapScroll::Update() {
  Control::Update();
  if (!IsPressed) {
    _dragging = false;
    return;
  }
  const float y = TouchPosition().y;
  if (_dragging) {
    engine::Transform* c = _container.Get();
    const float H = _containerHeight, h = ViewHeight();
    // Also keeps the clamp's lower bound below its upper one, as std::clamp requires.
    if (c && H > h) {
      // The container follows the finger, held between its ends.
      engine::Vector3 p = c->localPosition();
      // The touch delta is divided by the scale to become local: at scale 2, a move of 1 shifts
      // the container by 0.5. The floor avoids dividing by zero.
      p.y = std::clamp(p.y + (y - _lastTouchY) / std::max(0.0001f, transform()->lossyScale().y), -Top(H, h),
                       Top(H, h));
      c->SetLocalPosition(p);
    }
  }
  // The first pressed frame only records the touch, so the container doesn't jump to the finger.
  _dragging = true;
  _lastTouchY = y;
}

void HardModeMapScroll::Unpress(const Tarnwick::UI::InputTouch& touch) {
  // A new press before the next Update would otherwise drag on from the old touch position.
  _dragging = false;
  Control::Unpress(touch);
}
