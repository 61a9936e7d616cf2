/*
 * Lays elements out from left to right and limits how far their container scrolls. Add, Insert and
 * Remove keep the local positions in a row; the edge methods read that row to derive the
 * container's range, which Show, PositionHandle and the normalized position work in. Moving
 * towards the end of the list lowers the container's x, so the start is the maximum position. A
 * floating element's own position isn't its slot: FloatingElementPositionOffset.x holds the slot's
 * centre negated, and layout changes have to keep it in step.
 */
#include "ui/lists/HorizontalListView.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Template.h"

namespace Tarnwick::UI {

namespace {
// Base-class fields as members of the registered type, for its field table.
template <typename D, typename B, typename M>
M D::*Own(M B::*member) {
  // The caller names D, while B and M are deduced from the member pointer.
  return static_cast<M D::*>(member);
}

}  // namespace

void RegisterHorizontalListView() {
  engine::ComponentRegistry::Register<HorizontalListView>(
      "HorizontalListView", [](engine::FieldTable<HorizontalListView>& t) {
        t.Field("Container", Own<HorizontalListView>(&ListView::Container))
            .Field("Space", Own<HorizontalListView>(&ListView::Space))
            .Field("ScrollBar", Own<HorizontalListView>(&ListView::ScrollBar))
            .Field("_velocityMax", Own<HorizontalListView>(&ListView::_velocityMax))
            .Field("_timeLerp", Own<HorizontalListView>(&ListView::_timeLerp))
            .Field("_leftIndent", &HorizontalListView::_leftIndent)
            .Field("_rightIndent", &HorizontalListView::_rightIndent)
            .Field("_leftMask", &HorizontalListView::_leftMask)
            .Field("_rightMask", &HorizontalListView::_rightMask)
            .Field("Interactively", Own<HorizontalListView>(&Core::Control::Interactively))
            .Field("_registerPressFromChildren",
                   Own<HorizontalListView>(&Core::Control::_registerPressFromChildren));
      });
}

float HorizontalListView::LeftIndent() {
  // The clamped value replaces the field. With each indent held to half the width, the two
  // together can't exceed the list.
  _leftIndent = engine::Mathf::Clamp(_leftIndent, 0.0f, Bounds().size().x / 2);
  return _leftIndent;
}

float HorizontalListView::RightIndent() {
  _rightIndent = engine::Mathf::Clamp(_rightIndent, 0.0f, Bounds().size().x / 2);
  return _rightIndent;
}

float HorizontalListView::LeftItemMinX() {
  ListElement* first = FirstElement();
  if (!first) return 0;
  if (!IsFloating(first)) return first->MinX();
  // Rebuilds the slot's edge: a slot centred at 3 has offset -3, so an element 2 wide gives -1 + 3
  // = 2.
  return -first->Size().x / 2 - FloatingElementPositionOffset.x;
}

float HorizontalListView::RightItemMax() {
  ListElement* last = LastElement();
  if (!last) return 0;
  if (!IsFloating(last)) return last->MaxX();
  return last->Size().x / 2 - FloatingElementPositionOffset.x;
}

float HorizontalListView::ContainerMaxPosition() {
  float width = Bounds().size().x;
  // Brings the first element's left edge to the left indent: width 10, indent 1 and edge -4 give 1
  // - (-4 + 5) = 0.
  return std::min(MaxX(), LeftIndent() - (LeftItemMinX() + width / 2));
}

float HorizontalListView::ContainerMinPosition() {
  float width = Bounds().size().x;
  // Brings the last element's right edge to the right indent: width 10, edge 20 and indent 1 give
  // 5 - 20 - 1 = -16. The cap serves a row shorter than the list, where both limits coincide and
  // the list rests at its start.
  return std::min(ContainerMaxPosition(), width / 2 - RightItemMax() - RightIndent());
}

bool HorizontalListView::LeftLimitReached() {
  return LeftItemMinX() + Container->localPosition().x >= MinX() + LeftIndent();
}

bool HorizontalListView::RightLimitReached() {
  return RightItemMax() + Container->localPosition().x <= MaxX() - RightIndent();
}

float HorizontalListView::ContainerNormalizedPosition() {
  // The start of the list is 0 and its end 1: with limits 0 and -16, a container at -4 gives 0.25.
  return engine::Mathf::InverseLerp(ContainerMaxPosition(), ContainerMinPosition(),
                                    Container->localPosition().x);
}

void HorizontalListView::SetContainerNormalizedPosition(float value) {
  engine::Vector3 p = Container->localPosition();
  p.x = engine::Mathf::Lerp(ContainerMaxPosition(), ContainerMinPosition(), value);
  Container->SetLocalPosition(p);
}

void HorizontalListView::Add(ListElement* element) {
  if (!element) return;
  ListElement* last = LastElement();
  Adopt(element);
  float w = element->Size().x;
  // Behind a floating last element the sum starts from the element before it, as the dragged edge
  // is no guide: edge 3, width 2 and Space 0.5 give 3 + 3 + 1 = 7.
  float x = last ? last->MaxX() + w / 2 + Space : MinX() + LeftIndent() + w / 2;
  // The floating element's slot is taken to be as wide as the new element.
  if (FloatingElement && Count() > 1 && IsFloating(last))
    x = Item(Count() - 2)->MaxX() + 1.5f * w + 2 * Space;
  element->SetLocalPosition({x, 0, 0});
  Items.emplace_back(element);
  UpdateMinZ(element);
}

void HorizontalListView::Insert(int index, ListElement* element) {
  CheckInsertIndex(index, element);
  if (!element) return;
  Adopt(element);
  float w = element->Size().x;
  float x = index == 0 ? MinX() + LeftIndent() + w / 2 : Item(index - 1)->MaxX() + w / 2 + Space;
  element->SetLocalPosition({x, 0, 0});
  // Runs before the new element enters Items, so just the older ones move. The negated offset
  // falls as its slot moves right: with width 2 and Space 0.5, -4 becomes -6.5.
  for (int i = index; i < Count(); ++i) {
    ListElement* item = Item(i);
    item->SetLocalPosition(item->LocalPosition() + engine::Vector3{w + Space, 0, 0});
    if (IsFloating(item)) FloatingElementPositionOffset.x -= w + Space;
  }
  Items.insert(Items.begin() + index, element);
  UpdateMinZ(element);
}

void HorizontalListView::Remove(int index) {
  if (index < 0 || index >= Count()) return;
  ListElement* removed = Item(index);
  // The size is read before Release gives the element back to the pool.
  float step = (removed ? removed->Size().x : 0) + Space;
  // Cleared so that the list stops treating a pooled element as its floating one.
  if (IsFloating(removed)) FloatingElement.Reset();
  if (removed) Recycler::Release(removed);
  Items.erase(Items.begin() + index);
  for (int i = index; i < Count(); ++i) {
    ListElement* item = Item(i);
    item->SetLocalPosition(item->LocalPosition() - engine::Vector3{step, 0, 0});
    if (IsFloating(item)) FloatingElementPositionOffset.x += step;
  }
}

engine::Vector3 HorizontalListView::DeltaTouchPositionHandle(engine::Vector3 d) {
  // At a limit the list follows a drag at half the distance, 8 becoming 4, and y is dropped to
  // keep the movement horizontal.
  return {LimitReached() ? d.x * 0.5f : d.x, 0, d.z};
}

engine::Vector3 HorizontalListView::PositionHandle(engine::Vector3 p) {
  // ContainerMinPosition is capped by the maximum, so this range is never inverted.
  p.x = engine::Mathf::Clamp(p.x, ContainerMinPosition(), ContainerMaxPosition());
  return p;
}

void HorizontalListView::UpdateFloatingElementPosition() {
  ListElement* floating = FloatingElement.Get();
  if (!floating) return;
  engine::Vector3 home = FloatingElementPositionInContainer();
  engine::Bounds b = Bounds();
  float half = floating->Size().x / 2;
  // With bounds from -5 to 5, indents of 1 and a width of 2, the centre stays between -3 and 3, so
  // the element waits at the edge when its slot scrolls out of view.
  float left = b.min().x + LeftIndent() + half;
  float right = b.max().x - RightIndent() - half;
  floating->SetPosition(
      {engine::Mathf::Clamp(home.x, left, right), home.y, home.z + FloatingElementOffsetByZ()});
}

void HorizontalListView::Show(int index, AnchorPosition anchorPosition) {
  if (index < 0 || index >= Count()) return;
  ListElement* item = Item(index);
  float width = Bounds().size().x;
  float w = item->Size().x;
  // The container x that brings the element's centre to 0; a then shifts it to the anchor. For an
  // element 2 wide at 12, with width 10 and indent 1, StartListArea gives -12 - 3 = -15 and a left
  // edge at -4, right on the indent.
  float o = IsFloating(item) ? FloatingElementPositionOffset.x : -item->LocalPosition().x;
  float a = 0;
  switch (anchorPosition) {
    case AnchorPosition::StartListArea:
      a = LeftIndent() - width / 2 + w / 2;
      break;
    case AnchorPosition::Center:
      a = (LeftIndent() - RightIndent()) / 2;
      break;
    case AnchorPosition::EndListArea:
      a = width / 2 - RightIndent() - w / 2;
      break;
    default:
      throw std::out_of_range("anchorPosition");
  }
  // An unknown anchor has thrown by now, so it leaves drag and container as they were.
  DeltaTouchPosition = {};
  engine::Vector3 p = Container->localPosition();
  // Near either end the clamp wins, and the element may stop short of its anchor.
  Container->SetLocalPosition(PositionHandle({o + a, p.y, p.z}));
}

}  // namespace Tarnwick::UI
