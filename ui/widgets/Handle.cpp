/*
 * Turns a press and the touch positions sampled in each Update into drag steps, raised through
 * Dragged.
 */
#include "ui/widgets/Handle.h"

#include "engine/Template.h"

namespace Tarnwick::UI {

void RegisterHandle() {
  engine::ComponentRegistry::Register<Handle>("Handle");
}

void Handle::SetLocalPositionX(float x) {
  engine::Vector3 p = LocalPosition();
  SetLocalPosition({x, p.y, p.z});
}

void Handle::SetLocalPositionY(float y) {
  engine::Vector3 p = LocalPosition();
  SetLocalPosition({p.x, y, p.z});
}

void Handle::OnDown(const InputTouch& touch) {
  (void)touch;
  DeltaTouchPosition = {};
  // Equal start and end make the first step after a press zero.
  _startTouchPosition = _endTouchPosition = TouchPosition();
}

void Handle::Update() {
  Control::Update();
  if (!IsPressed) return;
  // The step is taken before the new position is read, so it trails by one Update: pressed at x 10
  // and moved to 14, the first Update gives 0 and the next 4.
  engine::Vector2 step = _endTouchPosition - _startTouchPosition;
  _startTouchPosition = _endTouchPosition;
  _endTouchPosition = TouchPosition();
  DeltaTouchPosition = step;
  if (step.x != 0 || step.y != 0) Dragged.Raise(step);
}

}  // namespace Tarnwick::UI
