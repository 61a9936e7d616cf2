#pragma once
// The UI's one input pump: each frame it turns touch 0 (or mouse button 0, as finger
// 9999) into a sample, finds the control under it and drives that control's press.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/core/InputTime.h"
#include "ui/core/InputTouch.h"

namespace Tarnwick::UI::Core {
class Control;
}

namespace Tarnwick::UI {

class InputManager : public engine::Behaviour {
 public:
  static constexpr int MaxMultiTouchesCount = 5;
  static constexpr int MousePointerFingerId = 9999;
  static constexpr const char* MouseWheelAxisName = "Mouse ScrollWheel";

  // The live manager, else the first one in the loaded scenes, else a new persistent one.
  static InputManager* Instance();
  static void Init();
  static InputTime& GetInputTime();

  static engine::Event<> InputUpdated;
  static engine::Event<> InputDetected;
  static engine::Event<Core::Control*> ControlTouched;
  static engine::Event<> ControlUnpressed;
  static engine::Event<float> ScrollWheelChanged;

  bool IsInputEnabled() const { return _isInputEnabled; }
  // Switching off cancels the pressed control first.
  void SetIsInputEnabled(bool enabled);
  void CancelCurrentControl();
  void OnTransitionStart() { CancelCurrentControl(); }
  bool HasControl() const { return _pressedControl.Get() != nullptr; }
  bool UseMultiTouch() const { return _useMultiTouch; }
  void SetUseMultiTouch(bool use) { _useMultiTouch = use; }
  Core::Control* PressedControl() const;
  InputTouch PressedControlTouch() const;
  engine::Vector2 TouchPosition() const { return PressedControlTouch().Position(); }
  // Needs a pressed control.
  engine::Vector3 TouchWorldPosition() const;
  // Touch 0 when there is a touch, else the mouse, read now.
  static engine::Vector2 TouchCurrentPosition();

  void Update() override;
  void OnApplicationFocus(bool focus) override;
  void OnDestroy() override;
  const char* TypeName() const override { return "InputManager"; }

 private:
  void SingleTouchUpdate();
  void MultiTouchUpdate();
  bool MouseSample(const InputTouch& previous, bool havePrevious, InputTouch& sample) const;

  static engine::Handle<InputManager> _instance;
  bool _useMultiTouch = false;
  engine::Handle<Core::Control> _pressedControl;
  InputTouch _pressedControlTouch;
  std::array<engine::Handle<Core::Control>, MaxMultiTouchesCount> _pressedControls{};
  std::array<InputTouch, MaxMultiTouchesCount> _pressedControlsTouches{};
  std::vector<engine::Handle<Core::Control>> _pressedPreviouslyControls;
  bool _isInputEnabled = true;
};

}  // namespace Tarnwick::UI
