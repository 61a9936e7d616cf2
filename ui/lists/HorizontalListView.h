#pragma once
// A list running left to right: scrolling towards the end moves the container to negative x.
#include "engine/Object.h"
#include "ui/core/Mask.h"
#include "ui/lists/ListView.h"

namespace Tarnwick::UI {

class HorizontalListView : public ListView {
 public:
  float _leftIndent = 0;
  float _rightIndent = 0;
  engine::Handle<Mask> _leftMask;
  engine::Handle<Mask> _rightMask;

  // Clamped to 0..width/2, and stored back clamped.
  float LeftIndent();
  float RightIndent();
  float LeftItemMinX();
  float RightItemMax();
  float ContainerMaxPosition();
  float ContainerMinPosition();
  bool LeftLimitReached();
  bool RightLimitReached();

  bool LimitReached() override { return LeftLimitReached() || RightLimitReached(); }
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

  const char* TypeName() const override { return "HorizontalListView"; }
};

}  // namespace Tarnwick::UI
