#pragma once
// A horizontal list that settles one cell under its centre: a drag moves the cells, a
// release glides and slows down, and once slow enough the nearest cell is pulled to the
// centre and reported. Every cell shrinks with its distance from the centre; far cells
// are hidden rather than drawn.
#include <functional>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "ui/lists/HorizontalListView.h"

namespace Tarnwick::UI::Scroll {

class SnapScrolling : public HorizontalListView {
 public:
  const char* TypeName() const override { return "SnapScrolling"; }

  float _scaleOffset = 0.08f;
  // The selected index changed by snapping (never by SelectElement).
  engine::Event<int> ChangedSelectedId{"SnapScrolling.ChangedSelectedId"};
  bool _isScrolling = false;
  float _snapSpeed = 20;
  float _scaleSpeed = 20;
  float _maxVelocity = 20;
  engine::Vector2 _contentVector;
  engine::Vector2 _itemScale;
  int _lastSelectedId = 0;
  int SelectedId = 0;
  bool _isPlayMoveAnimation = false;

  // 3t^2 - 2t^3 between from and to, t clamped to 0..1.
  static float SmoothStep(float from, float to, float t);

  // Jumps to the cell at once, without an event; an index out of range does nothing.
  void SelectElement(int index);
  // Moves the cells to the index over duration seconds after delay; the next step after it
  // ends reports the cell it stopped at, if that differs from the one selected before.
  void PlayMoveAnimation(int index, std::function<void()> callback, float delay, float duration);
  int GetSelectedId();
  void MoveToItem(int index);

  void OnDown(const InputTouch& touch) override;
  void OnUp(const InputTouch& touch) override;
  // The list's own start (container reset, scroll bar) would undo a jump made before it.
  void Start() override {}
  void LateUpdate() override;
  // The late step with an explicit frame time (the engine's step calls it with its own).
  void Step(float dt);
  void OnDestroy() override;

 protected:
  // The cell shown or hidden by the scaling; list cells of the carousel override it.
  virtual void SetCellVisible(ListElement* cell, bool visible);

 private:
  engine::Tween _move;
  float _stepDt = 1.0f / 60;  // the frame time of the step under way
};

}  // namespace Tarnwick::UI::Scroll
