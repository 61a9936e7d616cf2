/*
 * Runs the part of scrolling that is the same for both directions. OnDown records the touch, then
 * LateUpdate moves the container by the drag, eases it back at a limit or lets it coast, and
 * finally updates the scroll bar and the floating element. Derived lists supply the limits, the
 * positions and the cell layout.
 */
#include "ui/lists/ListView.h"

#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/widgets/ScrollBar.h"

namespace Tarnwick::UI {

// Snapping small speeds to 0 lets coasting come to rest, because the decay in LateUpdate only
// shrinks the speed by a fraction each frame.
void ListView::SetVelocity(float value) {
  float v = engine::Mathf::Clamp(value, -_velocityMax, _velocityMax);
  _velocity = std::fabs(v) <= 0.1f ? 0.0f : v;
}

engine::Bounds ListView::Bounds() {
  engine::Bounds b;
  engine::BoxCollider* box = BoxCollider();
  if (!box) {
    b.center = Position();
    return b;
  }
  b.center = transform()->TransformPoint(box->center);
  b.extents = {box->size.x / 2, box->size.y / 2, 0};
  return b;
}

// Undoes the subtraction in MakeFloating. With the container at y 10 and the element at 4 the
// offset is 6; once the container is at 15, home is 9.
engine::Vector3 ListView::FloatingElementPositionInContainer() const {
  engine::Transform* c = Container.Get();
  return (c ? c->position() : engine::Vector3{}) - FloatingElementPositionOffset;
}

void ListView::MakeFloating(ListElement* element) {
  FloatingElement = element;
  FloatingElementPositionOffset = Container->position() - element->Position();
}

void ListView::AddFloating(ListElement* element) {
  if (!element) return;
  Add(element);
  MakeFloating(element);
}

// Insert must come first, since MakeFloating measures the element where Insert placed it. If
// another element already floats, this one stays an ordinary cell.
void ListView::InsertFloating(int index, ListElement* element) {
  Insert(index, element);
  if (element && !FloatingElement) MakeFloating(element);
}

void ListView::Adopt(ListElement* element) {
  // Parenting that keeps the world transform can rewrite the local scale, so it is saved here and
  // put back.
  engine::Vector3 scale = element->transform()->localScale();
  element->transform()->SetParent(Container.Get(), true);
  element->transform()->SetLocalScale(scale);
  element->ListView = this;
}

void ListView::UpdateMinZ(ListElement* element) {
  engine::Bounds b = element->RecalculateBounds();
  float d = b.min().z - Container->position().z;
  if (d < MinZ) MinZ = d;
}

void ListView::CheckInsertIndex(int index, ListElement* element) {
  // A negative index is refused the same way, so no element is left under the container
  // without being in the list.
  if (index > Count() || index < 0) {
    if (element) Recycler::Release(element);
    throw std::out_of_range("index");
  }
}

void ListView::Clear() {
  for (auto& item : Items)
    if (ListElement* e = item.Get()) Recycler::Release(e);
  Items.clear();
  FloatingElement.Reset();
  if (engine::Transform* c = Container.Get()) {
    c->SetLocalPosition({0, 0, c->localPosition().z});
    c->SetLocalScale({1, 1, 1});
  }
  // LateUpdate takes the coasting direction from this vector, so zeroing it also stops the
  // coasting.
  DeltaTouchPosition = {};
}

void ListView::StopScrolling() {
  IsPressed = false;
  DeltaTouchPosition = {};
}

void ListView::OnDown(const InputTouch& touch) {
  (void)touch;
  DeltaTouchPosition = {};
  StartTouchPosition = EndTouchPosition = TouchPosition();
}

void ListView::Start() {
  if (engine::Transform* c = Container.Get()) {
    c->SetLocalPosition({0, 0, c->localPosition().z});
    c->SetLocalScale({1, 1, 1});
  }
  if (UI::ScrollBar* bar = ScrollBar.Get(); bar && !_scrollBarBound) {
    _scrollBarBound = true;
    // The callback holds a handle because the bar may outlive the list.
    engine::Handle<ListView> self(this);
    bar->Changed.Add([self](float value) {
      if (ListView* list = self.Get()) list->ScrollBarOnChanged(value);
    });
  }
}

void ListView::LateUpdate() {
  engine::Transform* container = Container.Get();
  if (Items.empty() || !Interactively || !container) return;
  const float dt = engine::Time::deltaTime();
  if (IsPressed) {
    // The step is taken before EndTouchPosition is refreshed, so the container trails the finger
    // by one frame. A touch down at y 10 that moves to 14 gives 0 in the first frame and 4 in the
    // next.
    engine::Vector2 d = EndTouchPosition - StartTouchPosition;
    StartTouchPosition = EndTouchPosition;
    EndTouchPosition = TouchPosition();
    DeltaTouchPosition = DeltaTouchPositionHandle({d.x, d.y, 0});
    container->SetLocalPosition(container->localPosition() + DeltaTouchPosition);
    // A frame of no time (the game stopped) keeps the last speed instead of dividing by 0.
    if (dt > 0) SetVelocity(DeltaTouchPosition.Magnitude() / dt);
  } else if (LimitReached()) {
    DeltaTouchPosition = {};
    engine::Vector3 p = container->localPosition();
    container->SetLocalPosition(engine::Vector3::Lerp(p, PositionHandle(p), engine::Mathf::Clamp01(dt * 10)));
  } else {
    SetVelocity(engine::Mathf::Lerp(_velocity, 0, dt * _timeLerp));
    float length = DeltaTouchPosition.Magnitude();
    if (length > 0)
      container->SetLocalPosition(container->localPosition() +
                                  DeltaTouchPosition * (_velocity * dt / length));
  }
  if (UI::ScrollBar* bar = ScrollBar.Get()) bar->SetValue(ContainerNormalizedPosition());
  UpdateFloatingElementPosition();
}

}  // namespace Tarnwick::UI
