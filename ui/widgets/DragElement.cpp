/*
 * Moves a pressed element with the touch and tracks which drop target lies under it. Each Update
 * compares the target found with the stored one and sends exit, enter and over calls accordingly.
 * Release reports the drop before leaving the target, while cancel only leaves it.
 */
#include "ui/widgets/DragElement.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics3d/BoxCollider.h"

namespace Tarnwick::UI {

engine::Vector3 DragElement::Move(engine::Vector2 touchPosition) {
  return {touchPosition.x, touchPosition.y, Position().z};
}

IHoverable* DragElement::FindHoverable(engine::Vector2 point) {
  for (engine::BoxCollider* box : engine::FindObjectsOfType<engine::BoxCollider>()) {
    if (!box->enabled()) continue;
    // The point takes the box's own z, and the test runs in local space, so the box's rotation and
    // scale are respected.
    engine::Vector3 local =
        box->transform()->InverseTransformPoint({point.x, point.y, box->transform()->position().z});
    engine::Vector3 d = local - box->center;
    // With center x 1 and size x 4, local x from -1 to 3 is inside, edges included.
    if (std::fabs(d.x) > box->size.x / 2 || std::fabs(d.y) > box->size.y / 2) continue;
    for (auto& c : box->gameObject()->components())
      if (auto* hoverable = dynamic_cast<IHoverable*>(c.get())) return hoverable;
  }
  return nullptr;
}

IHoverable* DragElement::Container() const {
  return dynamic_cast<IHoverable*>(_container.Get());
}

void DragElement::ExitContainer() {
  if (IHoverable* old = Container()) old->OnHoverExit();
  _container.Reset();
}

void DragElement::Update() {
  Control::Update();
  if (!IsSelected() || !IsPressed) return;
  SetPosition(Move(TouchPosition()));
  engine::Vector3 p = Position();
  IHoverable* target = FindHoverable({p.x, p.y});
  if (!target) {
    ExitContainer();
    return;
  }
  if (target != Container()) {
    // The old target gets its exit before the new one is stored and entered, so enter and exit
    // calls stay paired.
    ExitContainer();
    _container = dynamic_cast<engine::Component*>(target);
    target->OnHoverEnter();
  }
  target->OnHoverOver();
}

void DragElement::OnRelease(const InputTouch& touch) {
  (void)touch;
  // Uses the target stored by the last Update, without a new search; null means dropped over
  // nothing.
  OnDroppedOver(Container());
  ExitContainer();
}

void DragElement::OnCancel() {
  Control::OnCancel();
  ExitContainer();
}

}  // namespace Tarnwick::UI
