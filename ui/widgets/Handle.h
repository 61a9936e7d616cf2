#pragma once
// The draggable knob of a scroll bar: reports each drag step in world units.
#include "engine/Event.h"
#include "ui/core/Control.h"

namespace Tarnwick::UI {

class Handle : public Core::Control {
 public:
  engine::Event<engine::Vector2> Dragged{"Handle.Dragged"};
  engine::Vector2 DeltaTouchPosition;

  void SetLocalPositionX(float x);
  void SetLocalPositionY(float y);
  // Pressing the handle does not press the bar.
  bool CanParentRegisterPress() const override { return false; }
  void OnDown(const InputTouch& touch) override;
  void Update() override;

  const char* TypeName() const override { return "Handle"; }

 private:
  engine::Vector2 _startTouchPosition, _endTouchPosition;
};

}  // namespace Tarnwick::UI
