/*
 * Update refreshes the input clock, then takes either the single-touch or the multi-touch path.
 * Both turn touches, or the mouse when there are none, into samples, raycast each to a control and
 * drive it through Press, UpdateTouch and Unpress. The single path keeps one pressed control and
 * the sample that pressed it; the multi path keeps samples and controls in arrays that share an
 * index. Events and control callbacks can re-enter the manager or destroy a control, so pressed
 * controls are held by handle.
 */
#include "ui/core/InputManager.h"

#include <cmath>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "ui/core/CameraManager.h"
#include "ui/core/Control.h"

namespace Tarnwick::UI {

engine::Handle<InputManager> InputManager::_instance;
engine::Event<> InputManager::InputUpdated("InputManager.InputUpdated");
engine::Event<> InputManager::InputDetected("InputManager.InputDetected");
engine::Event<Core::Control*> InputManager::ControlTouched("InputManager.ControlTouched");
engine::Event<> InputManager::ControlUnpressed("InputManager.ControlUnpressed");
engine::Event<float> InputManager::ScrollWheelChanged("InputManager.ScrollWheelChanged");

void RegisterInputManager() {
  engine::ComponentRegistry::Register<InputManager>("InputManager");
  // Runs after the scene has loaded, so a manager placed in the scene is found before Instance
  // would create one.
  engine::Application::AddLoadHook(engine::LoadHookTime::AfterSceneLoad, [] { InputManager::Init(); });
}

InputManager* InputManager::Instance() {
  if (_instance) return _instance.Get();
  if (InputManager* found = engine::FindObjectOfType<InputManager>()) {
    _instance = found;
    return found;
  }
  auto* go = engine::GameObject::Create("InputManager");
  auto* manager = go->AddComponent<InputManager>();
  engine::DontDestroyOnLoad(go);
  _instance = manager;
  return manager;
}

void InputManager::Init() {
  Instance();
}

InputTime& InputManager::GetInputTime() {
  // Built on the first call rather than during static initialization, because its constructor
  // reads the engine's clocks.
  static InputTime time;
  return time;
}

void InputManager::SetIsInputEnabled(bool enabled) {
  if (!enabled) CancelCurrentControl();
  _isInputEnabled = enabled;
}

void InputManager::CancelCurrentControl() {
  // Cleared before the call: a cancel handler may re-enter here (it opens a view).
  Core::Control* pressed = _pressedControl.Get();
  _pressedControl.Reset();
  if (pressed) pressed->OnCancel();
}

Core::Control* InputManager::PressedControl() const {
  return _useMultiTouch ? _pressedControls[MaxMultiTouchesCount - 1].Get() : _pressedControl.Get();
}

InputTouch InputManager::PressedControlTouch() const {
  return _useMultiTouch ? _pressedControlsTouches[MaxMultiTouchesCount - 1] : _pressedControlTouch;
}

engine::Vector3 InputManager::TouchWorldPosition() const {
  Core::Control* c = PressedControl();
  if (!c) throw std::logic_error("TouchWorldPosition needs a pressed control");
  return CameraManager::GetWorldPosition(c->gameObject()->layer(), PressedControlTouch().Position());
}

engine::Vector2 InputManager::TouchCurrentPosition() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
  return engine::Input::mousePosition();
}

void InputManager::Update() {
  // Kept running even while input is off, so the first delta after switching it on covers one
  // frame and not the whole pause.
  GetInputTime().Update();
  if (!_isInputEnabled) return;
  if (_useMultiTouch)
    MultiTouchUpdate();
  else
    SingleTouchUpdate();
  // Raised after the touch work on each frame with input on, whether or not there was a touch.
  InputUpdated.Raise();
  float wheel = engine::Input::GetAxis(MouseWheelAxisName);
  // NaN compares unequal to 0, so it needs its own test to stay away from listeners.
  if (wheel != 0 && !std::isnan(wheel)) ScrollWheelChanged.Raise(wheel);
}

// The mouse as finger 9999: down begins; held or released gives a sample whose delta
// runs from `previous` (the press, or the last sample) to the pointer.
bool InputManager::MouseSample(const InputTouch& previous, bool havePrevious, InputTouch& sample) const {
  engine::Vector2 mouse = engine::Input::mousePosition();
  // Down is tested before held, so the frame of the press yields Began with zero delta and zero
  // time.
  if (engine::Input::GetMouseButtonDown(0)) {
    sample = InputTouch(InputTouch::Began, MousePointerFingerId, mouse, {}, 0);
    return true;
  }
  bool up = engine::Input::GetMouseButtonUp(0);
  if (!up && !engine::Input::GetMouseButton(0)) return false;
  engine::Vector2 delta = havePrevious ? previous.Position() - mouse : engine::Vector2{};
  int phase =
      up ? InputTouch::Ended : (delta == engine::Vector2{} ? InputTouch::Stationary : InputTouch::Moved);
  sample = InputTouch(phase, MousePointerFingerId, mouse, delta, GetInputTime().DeltaTime());
  return true;
}

void InputManager::SingleTouchUpdate() {
  InputTouch sample;
  bool have = false;
  Core::Control* pressed = _pressedControl.Get();
  if (engine::Input::touchCount() > 0) {
    engine::Touch t = engine::Input::GetTouch(0);
    // Touch 0 counts when it begins, or when its finger is the one that made the current press.
    // Another finger that becomes touch 0 in the meantime gives no sample and cannot move the
    // pressed control.
    if (t.phase == engine::TouchPhase::Began || (pressed && t.fingerId == _pressedControlTouch.FingerId())) {
      sample = InputTouch(t);
      have = true;
    }
  } else {
    have = MouseSample(_pressedControlTouch, pressed != nullptr, sample);
  }
  if (!have) return;

  // The raycast and both events happen for each sample, moves included. During a drag
  // ControlTouched therefore reports the control under the pointer, which may differ from the
  // pressed one.
  Core::Control* control = CameraManager::Raycast(sample.Position());
  InputDetected.Raise();
  if (control) ControlTouched.Raise(control);

  // Handlers above may have cancelled or destroyed the pressed control.
  pressed = _pressedControl.Get();
  switch (sample.Phase()) {
    case InputTouch::Began:
      // A press left over on another control is ended before the new one starts. If the same
      // control is hit again it gets no Unpress, just another Press.
      if (pressed && pressed != control) {
        pressed->Unpress(sample);
        _pressedControl.Reset();
      }
      if (control) control->Press(sample, nullptr);
      // Null when nothing was hit, so a press on empty space leaves no pressed control and the
      // later moves and release of that touch do nothing here.
      _pressedControl = control;
      // Stored at Began and not on later samples, so on this path mouse deltas are measured
      // against the press point: a pointer that returns exactly there reads as Stationary.
      _pressedControlTouch = sample;
      break;
    case InputTouch::Moved:
    case InputTouch::Stationary:
    case InputTouch::Canceled:
      if (pressed) pressed->UpdateTouch(sample);
      break;
    case InputTouch::Ended:
      if (pressed) {
        // UpdateTouch may destroy the control. The handle then tests false and Unpress is skipped,
        // but the slot is still cleared and ControlUnpressed still raised.
        engine::Handle<Core::Control> held = pressed;
        pressed->UpdateTouch(sample);
        // Still listed while it releases: a click that opens a popup cancels it from here.
        if (held) held->Unpress(sample);
        _pressedControl.Reset();
        ControlUnpressed.Raise();
      }
      break;
    default:
      throw std::out_of_range("touch phase");
  }
}

void InputManager::MultiTouchUpdate() {
  int n = 0;
  if (engine::Input::touchCount() > 0) {
    // Touches past the fifth are dropped, which keeps n within the arrays.
    for (int i = 0; i < engine::Input::touchCount() && n < MaxMultiTouchesCount; ++i)
      _pressedControlsTouches[n++] = InputTouch(engine::Input::GetTouch(i));
  } else {
    InputTouch sample;
    if (MouseSample(_pressedControlsTouches[0], true, sample)) _pressedControlsTouches[n++] = sample;
  }
  for (int i = 0; i < n; ++i)
    _pressedControls[i] = CameraManager::Raycast(_pressedControlsTouches[i].Position());

  for (auto& handle : _pressedPreviouslyControls) {
    Core::Control* c = handle.Get();
    if (!c) continue;
    for (int i = 0; i < n; ++i) {
      const InputTouch& s = _pressedControlsTouches[i];
      // Samples are matched to controls by finger id, since a finger's index can change from frame
      // to frame.
      if (s.FingerId() != c->Touch().FingerId()) continue;
      switch (s.Phase()) {
        case InputTouch::Began:
          if (_pressedControls[i].Get() != c) c->Unpress(InputTouch());
          break;
        case InputTouch::Moved:
        case InputTouch::Stationary:
        case InputTouch::Canceled:
          c->UpdateTouch(s);
          break;
        case InputTouch::Ended:
          c->UpdateTouch(s);
          c->Unpress(InputTouch());
          break;
        default:
          throw std::out_of_range("touch phase");
      }
      break;
    }
  }
  _pressedPreviouslyControls.clear();
  for (int i = 0; i < n; ++i) {
    Core::Control* c = _pressedControls[i].Get();
    if (_pressedControlsTouches[i].Phase() == InputTouch::Began && c &&
        c->Press(_pressedControlsTouches[i], nullptr))
      _pressedPreviouslyControls.push_back(c);
  }
  if (n > 0) InputDetected.Raise();
}

// The flag is ignored, so gaining focus releases a held press just as losing it does.
void InputManager::OnApplicationFocus(bool) {
  // A release, not a cancel: a held button that was not dragged clicks.
  Core::Control* pressed = _pressedControl.Get();
  if (!pressed) return;
  // Cleared first, so a handler of Unpress that calls CancelCurrentControl finds nothing to
  // cancel.
  _pressedControl.Reset();
  pressed->Unpress(InputTouch());
}

void InputManager::OnDestroy() {
  // A second manager being destroyed must not clear the handle to the live one.
  if (_instance == this) _instance.Reset();
}

}  // namespace Tarnwick::UI
