#pragma once
// A boolean that flips on every press.
#include "engine/Event.h"
#include "ui/core/Control.h"

namespace Tarnwick::UI {

class CheckBox : public Core::Control {
 public:
  engine::Event<bool> Changed{"CheckBox.Changed"};
  bool _value = false;

  bool Value() const { return _value; }
  // Raises Changed, then stores; every set raises it.
  void SetValue(bool value) {
    Changed.Raise(value);
    _value = value;
  }
  void OnDown(const InputTouch& touch) override {
    (void)touch;
    SetValue(!_value);
  }

  const char* TypeName() const override { return "CheckBox"; }
};

}  // namespace Tarnwick::UI
