#pragma once
// A sliding switch whose knob can be tapped or dragged.
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/core/Control.h"
#include "ui/widgets/ToggleIndicator.h"

namespace Tarnwick::UI {

class Toggle : public Core::Control {
 public:
  engine::Event<bool> Changed{"Toggle.Changed"};
  engine::Handle<ToggleIndicator> Indicator;

  bool Value() const { return _value; }
  // Stores, moves the knob to its end and raises Changed; every set raises it.
  void SetValue(bool value);
  // The knob's local x at the off and on ends.
  float LeftBorder();
  float RightBorder();

  void Update() override;
  void Unpress(const InputTouch& touch) override;
  void OnDown(const InputTouch& touch) override;

  const char* TypeName() const override { return "Toggle"; }

 private:
  float Width();
  bool _value = false;
  engine::Vector2 _indicatorPositionOnTouch;
};

}  // namespace Tarnwick::UI
