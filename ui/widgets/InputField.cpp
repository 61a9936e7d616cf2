/*
 * A press opens an editing session: OnDown seeds a keyboard with the current value, starts the
 * blink routine and listens for touches on other controls. While the session lasts, Update polls
 * the keyboard, passes its whole text through SetValue, applies a held backspace and writes the
 * accepted value back. SetValue is the one path by which text changes, so the limit, caret,
 * placeholder and ValueChanged stay in step. A finished keyboard or a touch elsewhere ends the
 * session through OnEntryComplete.
 */
#include "ui/widgets/InputField.h"

#include <chrono>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "ui/core/InputManager.h"

namespace Tarnwick::UI {

void RegisterInputField() {
  engine::ComponentRegistry::Register<InputField>("InputField", [](engine::FieldTable<InputField>& t) {
    t.Field("_caretTickTime", &InputField::_caretTickTime)
        .Field("_maxCharacters", &InputField::_maxCharacters)
        .Field("_align", &InputField::_align)
        .Field("Text", &InputField::Text)
        .Field("Caret", &InputField::Caret)
        .Field("Placeholder", &InputField::Placeholder);
  });
}

std::function<double()> InputField::Clock = [] {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
};

std::string InputField::Value() const {
  return Text ? Text->Value() : std::string();
}

engine::Renderer* InputField::CaretRenderer() {
  if (!_caretRenderer && Caret) _caretRenderer = Caret->gameObject()->GetComponent<engine::Renderer>();
  return _caretRenderer.Get();
}

void InputField::ShowPlaceholder(bool show) {
  if (UI::Text* p = Placeholder.Get()) p->gameObject()->SetActive(show);
}

void InputField::Awake() {
  ShowPlaceholder(Value().empty());
  if (engine::Renderer* caret = CaretRenderer()) caret->SetEnabled(false);
  _isCaterVisible = false;
}

// With text, the caret goes one caret width past the right edge: offset 0, text width 4 and caret
// width 0.2 give x = 2.2. An empty left-aligned field puts it at the left boundary, so a width of
// 6 gives -3; centred, it stays at 0. A non-empty value implies that Text is set.
void InputField::PlaceCaret() {
  engine::Transform* caret = Caret.Get();
  if (!caret) return;
  float x = 0;
  if (!Value().empty()) {
    engine::Renderer* r = CaretRenderer();
    x = Text->TextOffset().x + Text->TextSize().x / 2 + (r ? r->bounds().size().x : 0);
  } else if (_align == Align::Left) {
    x = Text ? -Text->Boundary().x / 2 : 0;
  }
  engine::Vector3 p = caret->localPosition();
  caret->SetLocalPosition({x, p.y, p.z});
}

// Text over the limit is refused whole, not cut. The text is set before PlaceCaret because the
// caret's place is computed from the new text size.
void InputField::SetValue(const std::string& value) {
  if (Utf8Length(value) > static_cast<size_t>(_maxCharacters)) {
    engine::Log::Warning("Text length more than maximum characters");
    return;
  }
  if (!Text || value == Text->Value()) return;
  Text->SetValue(value);
  PlaceCaret();
  ShowPlaceholder(value.empty());
  ValueChanged.Raise(value);
}

void InputField::SetIsCaterVisible(bool visible) {
  // Showing places the caret again even if it is already visible; only the renderer switch is
  // skipped when nothing changes.
  if (visible) PlaceCaret();
  if (visible == _isCaterVisible) return;
  if (engine::Renderer* r = CaretRenderer()) r->SetEnabled(visible);
  _isCaterVisible = visible;
}

engine::Routine InputField::CaretBlink() {
  // Unscaled time keeps the blink rate independent of the game's time scale. The loop has no exit
  // of its own and runs until OnEntryComplete stops it.
  float noted = engine::Time::unscaledTime();
  for (;;) {
    co_await engine::NextFrame{};
    if (engine::Time::unscaledTime() - noted >= _caretTickTime) {
      SetIsCaterVisible(!_isCaterVisible);
      noted = engine::Time::unscaledTime();
    }
  }
}

void InputField::OnDown(const InputTouch& touch) {
  (void)touch;
  if (_isActive) return;
  _isActive = true;
  engine::Handle<InputField> self(this);
  _touchSubscription = InputManager::ControlTouched.Add([self](Core::Control* hit) {
    if (InputField* f = self.Get()) f->CheckHit(hit);
  });
  ShowPlaceholder(false);
  SetIsCaterVisible(true);
  _blink = StartRoutine(CaretBlink());
  // The keyboard starts with the current value because Update copies its text back; starting empty
  // would erase the field.
  _keyboard = std::make_unique<TouchScreenKeyboard>(Value(), _keyboardType);
  _keyboard->characterLimit = _maxCharacters;
}

void InputField::Update() {
  if (!_isActive || !_keyboard) return;
  _keyboard->Poll();
  SetValue(_keyboard->text);
  SetBackspacePressed(engine::Input::GetKey(engine::KeyCode::Backspace));
  // A deletion raises ValueChanged, and a listener may end the editing, which resets _keyboard, so
  // it is tested again.
  if (!_keyboard) return;
  // What the field refused or deleted is what the keyboard holds from now on.
  _keyboard->text = Value();
  if (_keyboard->status() != TouchScreenKeyboard::Status::Visible) OnEntryComplete();
}

void InputField::OnEntryComplete() {
  _isActive = false;
  if (_keyboard) _keyboard->Close();
  _keyboard.reset();
  ShowPlaceholder(Value().empty());
  StopRoutine(_blink);
  if (_isCaterVisible) SetIsCaterVisible(false);
  EditEnded.Raise(Value());
  InputManager::ControlTouched.Remove(_touchSubscription);
  _startBackspacePressTime = -1;
}

// A touch that hit no control arrives as null and also ends the editing; a touch on the field
// itself does not.
void InputField::CheckHit(Core::Control* hit) {
  if (!hit || hit != this) OnEntryComplete();
}

void InputField::SetBackspacePressed(bool pressed) {
  if (!pressed) {
    _startBackspacePressTime = -1;
    return;
  }
  double now = Clock();
  if (_startBackspacePressTime < 0) {
    _startBackspacePressTime = now;
    return;
  }
  // With a hold begun at 10.00 s, a call at 10.03 does nothing and one at 10.06 deletes a
  // character and restarts the count from 10.06. A late call still deletes only one.
  if ((now - _startBackspacePressTime) * 1000 >= BackspaceTickFrequency) {
    _startBackspacePressTime = now;
    DeleteLastCharacter();
  }
}

void InputField::DeleteLastCharacter() {
  std::string v = Value();
  if (!v.empty()) SetValue(Utf8DropLast(v));
}

void InputField::OnDestroy() {
  // Destruction during editing drops the subscription and closes the keyboard without raising
  // EditEnded.
  if (_isActive) {
    InputManager::ControlTouched.Remove(_touchSubscription);
    if (_keyboard) _keyboard->Close();
  }
}

}  // namespace Tarnwick::UI
