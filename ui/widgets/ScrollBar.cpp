/*
 * Value 0 puts the handle at the left or top end of its track and 1 at the right or bottom.
 * Dragging the handle adds relative steps to the value, while pressing the bar sets it from the
 * touch's place; both go through SetValue and then raise Changed. SetValue itself stays silent, so
 * an owner can set the value without being notified back.
 */
#include "ui/widgets/ScrollBar.h"

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Transform.h"

namespace Tarnwick::UI {

void RegisterScrollBar() {
  engine::EnumRegistry::Register<ScrollBar::Orientation>(
      {{"Vertical", ScrollBar::Orientation::Vertical}, {"Horizontal", ScrollBar::Orientation::Horizontal}});
  engine::ComponentRegistry::Register<ScrollBar>("ScrollBar", [](engine::FieldTable<ScrollBar>& t) {
    t.Field("OrientationType", &ScrollBar::OrientationType).Field("Handle", &ScrollBar::Handle);
  });
}

engine::Vector2 ScrollBar::Size() {
  engine::BoxCollider* box = Collider();
  if (!box) return {};
  engine::Vector3 s = transform()->lossyScale();
  return {box->size.x * s.x, box->size.y * s.y};
}

engine::Vector2 ScrollBar::ActiveSize() {
  engine::Vector2 own = Size();
  engine::Vector2 handle = Handle ? Handle->Size() : engine::Vector2{};
  // The handle's centre travels only this far: a bar of 10 with a handle of 2 leaves 8, from -4 to
  // 4.
  return own - handle;
}

void ScrollBar::SetValue(float value) {
  float c = engine::Mathf::Clamp01(value);
  if (UI::Handle* handle = Handle.Get()) {
    engine::Vector2 active = ActiveSize();
    if (OrientationType == Orientation::Horizontal)
      handle->SetLocalPositionX(engine::Mathf::LerpUnclamped(-active.x / 2, active.x / 2, c));
    else
      handle->SetLocalPositionY(engine::Mathf::LerpUnclamped(active.y / 2, -active.y / 2, c));
  } else {
    engine::Log::Warning("Рукоятка не найдена.");
  }
  _value = c;
}

// A world step becomes a fraction of the track. Vertically the sign flips because the value grows
// downwards: a step of -2 on a track of 8 adds 0.25. A zero track is skipped to avoid dividing by
// it.
void ScrollBar::OnHandleDragged(engine::Vector2 step) {
  engine::Vector2 active = ActiveSize();
  if (OrientationType == Orientation::Horizontal) {
    if (active.x != 0) SetValue(_value + step.x / active.x);
  } else {
    if (active.y != 0) SetValue(_value - step.y / active.y);
  }
  Changed.Raise(_value);
}

void ScrollBar::OnEnable() {
  if (UI::Handle* handle = Handle.Get()) {
    // The handle subscribed to is remembered, so OnDisable unsubscribes from that one even if
    // Handle has been reassigned since.
    _subscribedHandle = handle;
    _handleSubscription = handle->Dragged.Add([this](engine::Vector2 step) { OnHandleDragged(step); });
  }
}

void ScrollBar::OnDisable() {
  if (UI::Handle* handle = _subscribedHandle.Get()) handle->Dragged.Remove(_handleSubscription);
  _subscribedHandle.Reset();
  _handleSubscription = {};
}

void ScrollBar::Update() {
  if (IsPressed) {
    engine::Vector2 active = ActiveSize();
    // The touch is measured from the bar's own centre along its axis.
    engine::Vector2 touch = TouchPosition();
    engine::Vector3 centre = Position();
    if (OrientationType == Orientation::Horizontal) {
      // A touch 2 right of the centre on a track of 8 gives (4 + 2) / 8 = 0.75.
      if (active.x != 0) SetValue((active.x / 2 + (touch.x - centre.x)) / active.x);
    } else {
      if (active.y != 0) SetValue((active.y / 2 - (touch.y - centre.y)) / active.y);
    }
    Changed.Raise(_value);
  }
  Control::Update();
}

}  // namespace Tarnwick::UI
