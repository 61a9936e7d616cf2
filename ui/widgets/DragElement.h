#pragma once
// An element that follows the finger and reports the drop targets it passes over and is
// released on.
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/core/Control.h"
#include "ui/widgets/IHoverable.h"

namespace Tarnwick::UI {

class DragElement : public Core::Control {
 public:
  bool _isSelected = true;

  virtual bool IsSelected() const { return _isSelected; }
  virtual void OnDroppedOver(IHoverable* hoverable) = 0;
  // Where the element goes for a touch: the touch's x and y at the element's own z.
  virtual engine::Vector3 Move(engine::Vector2 touchPosition);

  void Update() override;
  void OnRelease(const InputTouch& touch) override;
  void OnCancel() override;

  // The first drop target whose box holds the point, in scene order, or null.
  static IHoverable* FindHoverable(engine::Vector2 point);

 private:
  IHoverable* Container() const;
  void ExitContainer();
  // The target is kept through its component, so a destroyed target reads as none.
  engine::Handle<engine::Component> _container;
};

// A drag element carrying one datum. (C++ cannot give a class and a class template one name.)
template <typename T>
class DragElementOf : public DragElement {
 public:
  const T& Data() const { return _data; }
  void SetData(T data) {
    _data = std::move(data);
    OnSetData(_data);
  }

 protected:
  virtual void OnSetData(const T& data) = 0;

 private:
  T _data{};
};

}  // namespace Tarnwick::UI
