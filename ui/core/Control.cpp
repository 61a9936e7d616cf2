/*
 * Carries a press from the touched control up through its enclosing controls. Press records the
 * start and links to the parent, Update compares the current positions with that start, and
 * Unpress or OnCancel clears the state and follows the same links. The moved and dragged flags
 * live for one press and are what Button reads to tell a click from a drag.
 */
#include "ui/core/Control.h"

#include <cmath>

#include "engine/GameObject.h"
#include "ui/core/CameraManager.h"

namespace Tarnwick::UI::Core {

engine::Event<Control*> Control::StaticDown("Control.StaticDown");
engine::Event<Control*> Control::StaticUp("Control.StaticUp");
engine::Event<Control*> Control::StaticRelease("Control.StaticRelease");

bool Control::Press(const InputTouch& touch, Control* control) {
  // A repeated press stops here without reaching the parents. A control that is not interactive
  // skips its own events but still passes the press up, then returns false.
  if (IsPressed && Interactively) return false;
  if (!IsPressed && Interactively) {
    // Has to precede TouchPosition, which reads the stored touch.
    UpdateTouch(touch);
    if ((_registerPressFromChildren || control == nullptr) && enabled()) {
      _touchDownPosition = TouchPosition();
      OnDown(touch);
      Down.Raise();
      DownItem.Raise(this);
      // Only for the control that was touched directly, not for parents reached through the climb.
      if (control == nullptr) StaticDown.Raise(this);
      // Taken after the handlers, so a shift they make does not count as movement. IsPressed is
      // still false while they run.
      PositionOnDown = Position();
      IsPressed = true;
    }
  }
  // Kept for the whole press, so touch updates, release and cancel go to the parent that was found
  // at its start.
  _parentUiItem = CanParentRegisterPress() ? FindParentControl() : nullptr;
  if (Control* parent = _parentUiItem.Get()) parent->Press(touch, this);
  return Interactively;
}

void Control::UpdateTouch(const InputTouch& touch) {
  _touch = touch;
  if (!transform()->parent()) {
    // Taken out of its hierarchy while pressed: the enclosing control lets go.
    if (Control* parent = _parentUiItem.Get()) parent->OnCancel();
    _parentUiItem.Reset();
    return;
  }
  if (Control* parent = _parentUiItem.Get()) parent->UpdateTouch(touch);
}

Control* Control::FindParentControl() const {
  for (engine::Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Control>()) return c;
  return nullptr;
}

engine::Camera* Control::Camera() {
  if (!_camera) _camera = CameraManager::GetCamera(gameObject(), false);
  return _camera.Get();
}

engine::SpriteCamera* Control::UiCamera() {
  if (!_uiCamera) {
    if (engine::Camera* cam = Camera()) _uiCamera = cam->GetComponent<engine::SpriteCamera>();
  }
  return _uiCamera.Get();
}

engine::BoxCollider* Control::Collider() {
  if (!_collider) _collider = GetComponent<engine::BoxCollider>();
  return _collider.Get();
}

engine::Vector2 Control::TouchPosition() {
  engine::Camera* cam = Camera();
  if (!cam) return {};
  // Distance along z from the camera to the control, so the touch is measured in the control's own
  // plane.
  float depth = Position().z - cam->transform()->position().z;
  engine::Vector3 w = cam->ScreenToWorldPoint({_touch.Position().x, _touch.Position().y, depth});
  return {w.x, w.y};
}

void Control::Update() {
  if (!IsPressed) return;
  engine::Vector3 p = Position();
  // The flags latch: returning to the start does not clear them. The comparison is strict, so with
  // an offset of 0.5 a shift of exactly 0.5 is ignored and 0.6 counts.
  if (!IsHorizontalMoved)
    IsHorizontalMoved = std::fabs(PositionOnDown.x - p.x) > HorizontalDragDetectionOffset;
  if (!IsVerticalMoved) IsVerticalMoved = std::fabs(PositionOnDown.y - p.y) > VerticalDragDetectionOffset;
  engine::Vector2 t = TouchPosition();
  if (!IsHorizontalTouchDragged)
    IsHorizontalTouchDragged = std::fabs(_touchDownPosition.x - t.x) > HorizontalDragDetectionOffset;
  if (!IsVerticalTouchDragged)
    IsVerticalTouchDragged = std::fabs(_touchDownPosition.y - t.y) > VerticalDragDetectionOffset;
}

void Control::ClearPressState() {
  IsPressed = false;
  SetIsMoved(false);
  SetIsTouchDragged(false);
}

void Control::Unpress(const InputTouch& touch) {
  if (IsPressed && Interactively) {
    // Runs before UpdateTouch, so OnUp handlers reading Touch() get the previous touch, while
    // OnRelease handlers get the final one.
    OnUp(touch);
    Up.Raise();
    StaticUp.Raise(this);
  }
  // Release does not require IsPressed, so an interactive parent that ignored the press still
  // raises it, without Up.
  if (Interactively) {
    UpdateTouch(touch);
    OnRelease(touch);
    Release.Raise();
    StaticRelease.Raise(this);
  }
  ClearPressState();
  if (Control* parent = _parentUiItem.Get()) parent->Unpress(touch);
}

void Control::OnCancel() {
  // Cleared before the event, so Cancel handlers see an unpressed control. Neither Up nor Release
  // is raised on this path.
  ClearPressState();
  Cancel.Raise();
  if (Control* parent = _parentUiItem.Get()) parent->OnCancel();
}

}  // namespace Tarnwick::UI::Core
