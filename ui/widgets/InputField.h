#pragma once
// A one-line text entry: a press opens the on-screen keyboard, a placeholder shows while
// it is empty, a caret blinks while editing; each change and the end of editing are
// reported.
#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "text/component/Text.h"
#include "ui/core/Control.h"
#include "ui/widgets/TouchScreenKeyboard.h"

namespace Tarnwick::UI {

class InputField : public Core::Control {
 public:
  enum class Align { Left = 0, Center = 1 };
  static constexpr int BackspaceTickFrequency = 50;  // milliseconds between deletions

  float _caretTickTime = 0.3f;
  int _maxCharacters = 100;
  TouchScreenKeyboardType _keyboardType = TouchScreenKeyboardType::Default;
  Align _align = Align::Left;
  engine::Event<const std::string&> ValueChanged{"InputField.ValueChanged"};
  engine::Event<const std::string&> EditEnded{"InputField.EditEnded"};
  engine::Handle<UI::Text> Text;
  engine::Handle<engine::Transform> Caret;
  engine::Handle<UI::Text> Placeholder;

  // Seconds on a steady clock; tests may replace it.
  static std::function<double()> Clock;

  std::string Value() const;
  // Refused with a warning past the character limit; an equal value changes nothing.
  void SetValue(const std::string& value);
  bool IsCaterVisible() const { return _isCaterVisible; }
  void SetIsCaterVisible(bool visible);
  // Held backspace: one deletion 50 ms after the hold began, then one per 50 ms.
  void SetBackspacePressed(bool pressed);
  void DeleteLastCharacter();
  // Another control touched ends the editing.
  void CheckHit(Core::Control* hit);
  bool IsActive() const { return _isActive; }
  TouchScreenKeyboard* Keyboard() const { return _keyboard.get(); }

  void Awake() override;
  void Update() override;
  void OnDown(const InputTouch& touch) override;
  void OnDestroy() override;

  const char* TypeName() const override { return "InputField"; }

 private:
  engine::Renderer* CaretRenderer();
  void PlaceCaret();
  void ShowPlaceholder(bool show);
  void OnEntryComplete();
  engine::Routine CaretBlink();

  bool _isActive = false;
  bool _isCaterVisible = false;
  std::unique_ptr<TouchScreenKeyboard> _keyboard;
  engine::RoutineHandle _blink;
  double _startBackspacePressTime = -1;  // below 0: not held
  engine::Handle<engine::Renderer> _caretRenderer;
  engine::Subscription _touchSubscription;
};

}  // namespace Tarnwick::UI
