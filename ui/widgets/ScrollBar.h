#pragma once
// The scroll bar of a list view: the list sets its value every frame; dragging the handle
// or pressing on the bar raises Changed, which moves the list.
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/core/Control.h"
#include "ui/widgets/Handle.h"

namespace Tarnwick::UI {

class ScrollBar : public Core::Control {
 public:
  enum class Orientation { Vertical = 0, Horizontal = 1 };

  Orientation OrientationType = Orientation::Vertical;
  engine::Event<float> Changed{"ScrollBar.Changed"};
  engine::Handle<UI::Handle> Handle;

  float Value() const { return _value; }
  // Places the handle and stores the clamped value; does not raise Changed.
  void SetValue(float value);
  // Its collider's world size.
  engine::Vector2 Size() override;
  bool CanParentRegisterPress() const override { return false; }
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  const char* TypeName() const override { return "ScrollBar"; }

 private:
  engine::Vector2 ActiveSize();
  void OnHandleDragged(engine::Vector2 step);
  float _value = 0;
  engine::Subscription _handleSubscription;
  engine::Handle<UI::Handle> _subscribedHandle;
};

}  // namespace Tarnwick::UI
