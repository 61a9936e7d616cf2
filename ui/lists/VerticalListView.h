/*
 * Declares the top-to-bottom list, whose indents narrow the range the container may scroll
 * through. The item edges feed the container limits, and those limits drive clamping, the
 * normalized position and Show.
 */
#pragma once
// A list running top to bottom: scrolling towards the end moves the container to positive y.
#include "engine/Object.h"
#include "ui/core/Mask.h"
#include "ui/lists/ListView.h"

namespace Tarnwick::UI {

class VerticalListView : public ListView {
 public:
  float _topIndent = 0;
  float _bottomIndent = 0;
  engine::Handle<Mask> _topMask;
  engine::Handle<Mask> _bottomMask;

  // Clamped to 0..height/2, and stored back clamped.
  float TopIndent();
  float BottomIndent();
  // Stores the value as given; the next BottomIndent call clamps it.
  void SetBottomIndent(float value) { _bottomIndent = value; }
  // This edge and the next are relative to the container, so the limit checks add the container's
  // local y before comparing them with the area.
  float TopItemMaxY();
  float LastItemMinY();
  float ContainerMaxPosition();
  float ContainerMinPosition();
  bool TopLimitReached();
  bool BottomLimitReached();

  bool LimitReached() override { return TopLimitReached() || BottomLimitReached(); }
  float ContainerNormalizedPosition() override;
  void SetContainerNormalizedPosition(float value) override;
  void Add(ListElement* element) override;
  void Insert(int index, ListElement* element) override;
  void Show(int index, AnchorPosition anchorPosition) override;
  void Remove(int index) override;
  engine::Vector3 DeltaTouchPositionHandle(engine::Vector3 delta) override;
  engine::Vector3 PositionHandle(engine::Vector3 position) override;
  void UpdateFloatingElementPosition() override;
  using ListView::Add;
  using ListView::Insert;

  const char* TypeName() const override { return "VerticalListView"; }
};

}  // namespace Tarnwick::UI
