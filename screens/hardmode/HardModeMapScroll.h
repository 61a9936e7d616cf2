#pragma once
// The hard-mode map's vertical scroll: dragging the touch area moves the planets'
// container up and down between its two ends. The position is relative: 1 shows the
// container's bottom end (planet 1), 0 its top end.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "ui/core/Control.h"

class HardModeMapScroll final : public Tarnwick::UI::Core::Control {
 public:
  const char* TypeName() const override { return "HardModeMapScroll"; }

  engine::Handle<engine::Transform> _container;
  // The planets' container height H; the touch area's height h comes from its collider.
  float _containerHeight = 20;

  float ViewHeight();
  float ContainerRelativePosition();
  void SetContainerRelativePosition(float value);
  // Where a node at this local y of the container is in the middle of the view.
  float RelativePositionOf(float nodeLocalY);
  engine::Tween ScrollTo(float relative, float duration);

  void Update() override;
  void Unpress(const Tarnwick::UI::InputTouch& touch) override;

 private:
  bool _dragging = false;
  float _lastTouchY = 0;
};
