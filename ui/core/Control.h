#pragma once
// The touchable base: the press protocol the input manager drives (Press, UpdateTouch,
// then Unpress or OnCancel), presses climbing to enclosing controls, and drag detection.
#include "engine/Camera.h"
#include "engine/Event.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SpriteCamera.h"
#include "ui/core/Element.h"
#include "ui/core/InputTouch.h"

namespace Tarnwick::UI::Core {

class Control : public Element {
 public:
  static engine::Event<Control*> StaticDown;
  static engine::Event<Control*> StaticUp;
  static engine::Event<Control*> StaticRelease;

  // Editor settings.
  bool _registerPressFromChildren = false;
  float HorizontalDragDetectionOffset = 0.5f;
  float VerticalDragDetectionOffset = 0.5f;

  engine::Event<> Down{"Control.Down"};
  engine::Event<Control*> DownItem{"Control.DownItem"};
  engine::Event<> Up{"Control.Up"};
  engine::Event<> Release{"Control.Release"};
  engine::Event<> Cancel{"Control.Cancel"};

  bool Interactively = true;
  bool IsPressed = false;
  engine::Vector3 PositionOnDown;

  // control: null from the input manager, the child when passed up. False when this
  // control was already pressed (and is interactive).
  bool Press(const InputTouch& touch, Control* control);
  void UpdateTouch(const InputTouch& touch);
  Control* FindParentControl() const;

  bool IsMoved() const { return IsHorizontalMoved || IsVerticalMoved; }
  void SetIsMoved(bool v) { IsHorizontalMoved = IsVerticalMoved = v; }
  bool IsTouchDragged() const { return IsHorizontalTouchDragged || IsVerticalTouchDragged; }
  void SetIsTouchDragged(bool v) { IsHorizontalTouchDragged = IsVerticalTouchDragged = v; }
  bool IsHorizontalMoved = false, IsVerticalMoved = false;
  bool IsHorizontalTouchDragged = false, IsVerticalTouchDragged = false;
  engine::Vector2 TouchDownPosition() const { return _touchDownPosition; }
  const InputTouch& Touch() const { return _touch; }

  // The UI camera whose culling mask holds the control's layer, kept once found.
  engine::Camera* Camera();
  engine::SpriteCamera* UiCamera();
  engine::BoxCollider* Collider();
  // The touch in world units at the control's depth; (0, 0) without a camera.
  engine::Vector2 TouchPosition();

  virtual bool CanParentRegisterPress() const { return true; }
  // Drag and move detection while pressed; subclasses call it first.
  void Update() override;
  virtual void Unpress(const InputTouch& touch);
  virtual void OnDown(const InputTouch& touch) { (void)touch; }
  virtual void OnUp(const InputTouch& touch) { (void)touch; }
  virtual void OnRelease(const InputTouch& touch) { (void)touch; }
  virtual void OnCancel();

 protected:
  void ClearPressState();

 private:
  engine::Handle<Control> _parentUiItem;
  engine::Handle<engine::Camera> _camera;
  engine::Handle<engine::SpriteCamera> _uiCamera;
  engine::Handle<engine::BoxCollider> _collider;
  engine::Vector2 _touchDownPosition;
  InputTouch _touch;
};

}  // namespace Tarnwick::UI::Core
