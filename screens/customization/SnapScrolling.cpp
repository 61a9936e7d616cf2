/*
 * Moves a horizontal list by drag, lets it coast, and settles it with one cell in the centre,
 * scaling cells by their distance from it. Each frame Step rescales the cells, then either follows
 * the finger, or slows the coasting and snaps to the nearest cell. A running move animation takes
 * over the position and leaves only the scaling to Step. A cell is centred when the container's x
 * is the negative of the cell's x, and the code here relies on that rule throughout.
 */
#include "screens/customization/SnapScrolling.h"

#include <cmath>

#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/tween/TransformTweens.h"

namespace Tarnwick::UI::Scroll {

float SnapScrolling::SmoothStep(float from, float to, float t) {
  t = engine::Mathf::Clamp01(t);
  // Eases in and out: t = 0.25 gives 0.0625 * 2.5, about 0.16 of the way, and t = 0.5 gives
  // exactly half.
  const float u = t * t * (3 - 2 * t);
  return from + (to - from) * u;
}

void SnapScrolling::SelectElement(int index) {
  if (index < 0 || index >= Count()) return;
  engine::Transform* c = Container.Get();
  if (!c) return;
  engine::Vector3 p = c->localPosition();
  p.x = -Item(index)->LocalPosition().x;
  c->SetLocalPosition(p);
  // Both ids are set, so the next snap to this cell raises no change event.
  _lastSelectedId = index;
  SelectedId = index;
}

void SnapScrolling::PlayMoveAnimation(int index, std::function<void()> callback, float delay,
                                      float duration) {
  engine::Transform* c = Container.Get();
  if (!c || index < 0 || index >= Count()) {
    // An index out of range still runs the callback, so a caller waiting for the end is not left
    // hanging.
    if (callback) callback();
    return;
  }
  _move.Kill();
  _isPlayMoveAnimation = true;
  // Keeps the old selection as the last one, so the snap that follows the animation reports the
  // new cell as a change.
  _lastSelectedId = SelectedId;
  // The scroller may be destroyed before the tween completes, so the flag is reached through a
  // handle.
  engine::Handle<SnapScrolling> self(this);
  _move = engine::TransformTweens::DOLocalMoveX(c, -Item(index)->LocalPosition().x, duration)
              .SetEase(engine::Ease::OutQuad)
              .SetDelay(delay)
              .OnComplete([self, callback = std::move(callback)] {
                if (callback) callback();
                if (SnapScrolling* s = self.Get()) s->_isPlayMoveAnimation = false;
              });
}

int SnapScrolling::GetSelectedId() {
  engine::Transform* c = Container.Get();
  if (!c || Items.empty()) return 0;
  const float cx = c->localPosition().x;
  // A half-cell bias in the direction of the last drag, so a short flick moves one cell.
  const float len = DeltaTouchPosition.Magnitude();
  const float dir = len > 0 ? DeltaTouchPosition.x / len : 0;
  int best = 0;
  float bestDistance = 0;
  for (int i = 0; i < Count(); ++i) {
    ListElement* cell = Item(i);
    // With cells of width 2 at 0 and 2 and the container at -0.5, the plain distances are 0.5 and
    // 1.5. After a drag to the left dir is -1, which makes them 1.5 and 0.5, so the second cell
    // wins.
    const float d = std::fabs(cx + cell->LocalPosition().x + dir * cell->Size().x * 0.5f);
    if (i == 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

void SnapScrolling::MoveToItem(int index) {
  engine::Transform* c = Container.Get();
  if (!c || index < 0 || index >= Count()) return;
  // Covers only part of the way per call, so it has to run each frame; the step time comes from
  // Step, which stores it first.
  const float x = SmoothStep(c->localPosition().x, -Item(index)->LocalPosition().x, _snapSpeed * _stepDt);
  _contentVector.x = x;
  c->SetLocalPosition({x, _contentVector.y, 0});
  // Raised when the target changes, not when the cell arrives.
  if (index != _lastSelectedId) ChangedSelectedId.Raise(index);
  _lastSelectedId = index;
}

void SnapScrolling::OnDown(const InputTouch& touch) {
  ListView::OnDown(touch);
  _isScrolling = true;
}

void SnapScrolling::OnUp(const InputTouch&) {
  _isScrolling = false;
}

void SnapScrolling::SetCellVisible(ListElement* cell, bool visible) {
  // A plain cell: its renderers follow the scaling.
  cell->gameObject()->SetActive(visible);
}

void SnapScrolling::LateUpdate() {
  // Step takes the time as an argument, so it can also be driven with a chosen frame time.
  Step(engine::Time::deltaTime());
}

void SnapScrolling::Step(float dt) {
  engine::Transform* c = Container.Get();
  if (Items.empty() || !Interactively || !c) return;
  _stepDt = dt;

  for (int i = 0; i < Count(); ++i) {
    ListElement* cell = Item(i);
    if (!cell) continue;
    const float d = std::fabs(c->localPosition().x + cell->LocalPosition().x);
    // Measured on the cell's declared width: on its scaled width a far cell's shrinking would
    // shrink the unit below zero and flip its target back up, so it would blink on and off.
    const float width = cell->_useAutoSize ? cell->Size().x : cell->_size.x;
    const float unit = width * 0.5f - Space;
    // A centred cell aims for 1.1 and loses _scaleOffset for each unit of distance. With an offset
    // of 0.5 and a unit of 1.5, a cell 3 away aims for 0.1, and one beyond 3.3 goes below zero and
    // is hidden.
    const float target = 1.1f - _scaleOffset * d / (unit != 0 ? unit : 1);
    engine::Vector3 s = cell->Scale();
    _itemScale = {SmoothStep(s.x, target, _scaleSpeed * dt), SmoothStep(s.y, target, _scaleSpeed * dt)};
    cell->SetScale({_itemScale.x, _itemScale.y, s.z});
    // Hidden cells stay in this loop, so they grow back and reappear as they near the centre.
    SetCellVisible(cell, _itemScale.x > 0 && _itemScale.y > 0);
  }

  if (_isPlayMoveAnimation) return;

  if (IsPressed) {
    engine::Vector2 d2 = EndTouchPosition - StartTouchPosition;
    // The two points shift along by one sample per frame, so each stretch of the drag is applied
    // once.
    StartTouchPosition = EndTouchPosition;
    EndTouchPosition = TouchPosition();
    DeltaTouchPosition = DeltaTouchPositionHandle({d2.x, d2.y, 0});
    c->SetLocalPosition(c->localPosition() + DeltaTouchPosition);
    // The drag speed is stored for the coasting after release; a zero frame time would divide by
    // zero.
    if (dt > 0) SetVelocity(DeltaTouchPosition.Magnitude() / dt);
    return;
  }

  if (!LimitReached() || _isScrolling) {
    // Loses a share of 5 * dt per frame: at 0.02 s a speed of 10 drops to 9. The cap at 1 stops a
    // long frame from turning the speed negative.
    SetVelocity(Velocity() + (0 - Velocity()) * std::min(1.0f, dt * 5));
    const float len = DeltaTouchPosition.Magnitude();
    // Coasts along the last drag's direction; without a drag there is no direction to normalise.
    if (len > 0) c->SetLocalPosition(c->localPosition() + DeltaTouchPosition * (Velocity() * dt / len));
  } else {
    SetVelocity(0);
  }
  const float v = std::fabs(Velocity());
  if (v < _maxVelocity && !_isScrolling) SetVelocity(0);
  // Above this speed the list coasts freely; at or below it the nearest cell is chosen afresh each
  // frame and pulled to the centre.
  if (v <= _maxVelocity) {
    SelectedId = GetSelectedId();
    MoveToItem(SelectedId);
  }
}

void SnapScrolling::OnDestroy() {
  // Stops the tween before the base class tears down, so it no longer drives the container.
  _move.Kill();
  HorizontalListView::OnDestroy();
}

}  // namespace Tarnwick::UI::Scroll
