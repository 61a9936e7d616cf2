/*
 * Stacks cells downwards inside the container and turns their edges into limits for the
 * container's local y. The limits are worked out anew from the first and last cell on each call,
 * so Add, Insert and Remove need not update them. While a cell floats, its own position may be
 * pinned, so its place in the order is read from FloatingElementPositionOffset, which Insert and
 * Remove must keep in step.
 */
#include "ui/lists/VerticalListView.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Template.h"

namespace Tarnwick::UI {

namespace {
// Base-class fields as members of the registered type, for its field table.
template <typename D, typename B, typename M>
M D::*Own(M B::*member) {
  return static_cast<M D::*>(member);
}

}  // namespace

void RegisterVerticalListView() {
  engine::ComponentRegistry::Register<VerticalListView>(
      "VerticalListView", [](engine::FieldTable<VerticalListView>& t) {
        t.Field("Container", Own<VerticalListView>(&ListView::Container))
            .Field("Space", Own<VerticalListView>(&ListView::Space))
            .Field("ScrollBar", Own<VerticalListView>(&ListView::ScrollBar))
            .Field("_velocityMax", Own<VerticalListView>(&ListView::_velocityMax))
            .Field("_timeLerp", Own<VerticalListView>(&ListView::_timeLerp))
            .Field("_topIndent", &VerticalListView::_topIndent)
            .Field("_bottomIndent", &VerticalListView::_bottomIndent)
            .Field("_topMask", &VerticalListView::_topMask)
            .Field("_bottomMask", &VerticalListView::_bottomMask)
            .Field("Interactively", Own<VerticalListView>(&Core::Control::Interactively))
            .Field("_registerPressFromChildren",
                   Own<VerticalListView>(&Core::Control::_registerPressFromChildren));
      });
}

// Each indent gets at most half the height, so the two together cannot exceed the area.
float VerticalListView::TopIndent() {
  _topIndent = engine::Mathf::Clamp(_topIndent, 0.0f, Bounds().size().y / 2);
  return _topIndent;
}

float VerticalListView::BottomIndent() {
  _bottomIndent = engine::Mathf::Clamp(_bottomIndent, 0.0f, Bounds().size().y / 2);
  return _bottomIndent;
}

// A floating cell's home lies at minus the offset from the container. With height 20 and offset
// 30, its top edge is 10 - 30 = -20.
float VerticalListView::TopItemMaxY() {
  ListElement* first = FirstElement();
  if (!first) return 0;
  if (!IsFloating(first)) return first->MaxY();
  return first->Size().y / 2 - FloatingElementPositionOffset.y;
}

float VerticalListView::LastItemMinY() {
  ListElement* last = LastElement();
  if (!last) return 0;
  if (!IsFloating(last)) return last->MinY();
  return -last->Size().y / 2 - FloatingElementPositionOffset.y;
}

float VerticalListView::ContainerMinPosition() {
  float height = Bounds().size().y;
  return std::max(MinY(), height / 2 - TopItemMaxY() - TopIndent());
}

// The position that brings the last cell's bottom edge to the bottom indent. In an area 100 high
// without indents or spacing, ten cells of 20 end at -150, which gives 0 - (-150 + 50) = 100. A
// list shorter than the area gets the minimum instead, so it has no scroll range.
float VerticalListView::ContainerMaxPosition() {
  float height = Bounds().size().y;
  return std::max(ContainerMinPosition(), BottomIndent() - (LastItemMinY() + height / 2));
}

bool VerticalListView::TopLimitReached() {
  return TopItemMaxY() + Container->localPosition().y <= MaxY() - TopIndent();
}

bool VerticalListView::BottomLimitReached() {
  return LastItemMinY() + Container->localPosition().y >= MinY() + BottomIndent();
}

float VerticalListView::ContainerNormalizedPosition() {
  return engine::Mathf::InverseLerp(ContainerMinPosition(), ContainerMaxPosition(),
                                    Container->localPosition().y);
}

void VerticalListView::SetContainerNormalizedPosition(float value) {
  engine::Vector3 p = Container->localPosition();
  p.y = engine::Mathf::Lerp(ContainerMinPosition(), ContainerMaxPosition(), value);
  Container->SetLocalPosition(p);
}

void VerticalListView::Add(ListElement* element) {
  if (!element) return;
  ListElement* last = LastElement();
  Adopt(element);
  float h = element->Size().y;
  // In an area 100 high with cells of 20 and Space 5, the first cell lands at 40 and the second at
  // 30 - 10 - 5 = 15. A floating last cell may be pinned away from its slot, so the code below
  // measures from the cell before it.
  float y = last ? last->MinY() - h / 2 - Space : MaxY() - TopIndent() - h / 2;
  // The floating element's slot is taken to be as tall as the new element.
  if (FloatingElement && Count() > 1 && IsFloating(last))
    y = Item(Count() - 2)->MinY() - 1.5f * h - 2 * Space;
  element->SetLocalPosition({0, y, 0});
  Items.emplace_back(element);
  UpdateMinZ(element);
}

void VerticalListView::Insert(int index, ListElement* element) {
  CheckInsertIndex(index, element);
  if (!element) return;
  Adopt(element);
  float h = element->Size().y;
  float y = index == 0 ? MaxY() - TopIndent() - h / 2 : Item(index - 1)->MinY() - h / 2 - Space;
  element->SetLocalPosition({0, y, 0});
  // The new cell is not in Items yet, so this loop shifts just the cells that will follow it.
  for (int i = index; i < Count(); ++i) {
    ListElement* item = Item(i);
    item->SetLocalPosition(item->LocalPosition() - engine::Vector3{0, h + Space, 0});
    // The offset is container minus cell, so it grows as the home moves down: a shift of 25 turns
    // 30 into 55.
    if (IsFloating(item)) FloatingElementPositionOffset.y += h + Space;
  }
  Items.insert(Items.begin() + index, element);
  UpdateMinZ(element);
}

void VerticalListView::Remove(int index) {
  if (index < 0 || index >= Count()) return;
  ListElement* removed = Item(index);
  // The height is read before Release hands the cell back to the pool. An element that is already
  // gone closes up only by Space.
  float step = (removed ? removed->Size().y : 0) + Space;
  if (IsFloating(removed)) FloatingElement.Reset();
  if (removed) Recycler::Release(removed);
  Items.erase(Items.begin() + index);
  // After the erase, index refers to the cell that followed the removed one.
  for (int i = index; i < Count(); ++i) {
    ListElement* item = Item(i);
    item->SetLocalPosition(item->LocalPosition() + engine::Vector3{0, step, 0});
    if (IsFloating(item)) FloatingElementPositionOffset.y -= step;
  }
}

engine::Vector3 VerticalListView::DeltaTouchPositionHandle(engine::Vector3 d) {
  // The limits count as reached at exact equality, so a drag that starts from rest at an end has
  // its first step halved too.
  return {0, LimitReached() ? d.y * 0.5f : d.y, d.z};
}

engine::Vector3 VerticalListView::PositionHandle(engine::Vector3 p) {
  p.y = engine::Mathf::Clamp(p.y, ContainerMinPosition(), ContainerMaxPosition());
  return p;
}

void VerticalListView::UpdateFloatingElementPosition() {
  ListElement* floating = FloatingElement.Get();
  if (!floating) return;
  engine::Vector3 home = FloatingElementPositionInContainer();
  engine::Bounds b = Bounds();
  float half = floating->Size().y / 2;
  float bottom = b.min().y + BottomIndent() + half;
  float top = b.max().y - TopIndent() - half;
  // For an area from -50 to 50 without indents, a cell of height 20 is held between -40 and 40, so
  // a home at 65 shows at 40. The z offset puts it in front of the nearest depth recorded in MinZ.
  floating->SetPosition(
      {home.x, engine::Mathf::Clamp(home.y, bottom, top), home.z + FloatingElementOffsetByZ()});
}

void VerticalListView::Show(int index, AnchorPosition anchorPosition) {
  if (index < 0 || index >= Count()) return;
  ListElement* item = Item(index);
  float height = Bounds().size().y;
  float h = item->Size().y;
  // The container y that would center the cell in the area. A floating cell uses its offset
  // because its local position may be the pinned one.
  float o = IsFloating(item) ? FloatingElementPositionOffset.y : -item->LocalPosition().y;
  float a = 0;
  switch (anchorPosition) {
    case AnchorPosition::StartListArea:
      a = height / 2 - TopIndent() - h / 2;
      break;
    case AnchorPosition::Center:
      a = (BottomIndent() - TopIndent()) / 2;
      break;
    case AnchorPosition::EndListArea:
      a = BottomIndent() - height / 2 + h / 2;
      break;
    default:
      throw std::out_of_range("anchorPosition");
  }
  DeltaTouchPosition = {};
  engine::Vector3 p = Container->localPosition();
  // Take a cell of 20 at y -100 in an area 100 high without indents: the start anchor asks for 100
  // + 40 = 140, the center for 100 and the end for 60. With a maximum of 100, the first is cut to
  // 100.
  Container->SetLocalPosition(PositionHandle({p.x, o + a, p.z}));
}

}  // namespace Tarnwick::UI
