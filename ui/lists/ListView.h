#pragma once
// A row or column of list elements inside a clipped area the player drags with one
// finger: the container follows the drag, coasts when let go, and a container pulled past
// an end moves at half speed and eases back. One element may float: it keeps its place
// in the order but stays pinned to the near edge of the area when its place scrolls out.
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "ui/core/Control.h"
#include "ui/core/Recycler.h"
#include "ui/lists/ListElement.h"
#include "ui/widgets/ScrollBar.h"

namespace Tarnwick::UI {

class ListView : public Core::Control {
 public:
  enum class AnchorPosition { StartListArea = 0, Center = 1, EndListArea = 2 };

  engine::Handle<engine::Transform> Container;
  std::vector<engine::Handle<ListElement>> Items;
  float Space = 0;
  engine::Handle<UI::ScrollBar> ScrollBar;
  engine::Handle<ListElement> FloatingElement;
  // The container's world position minus the floating element's world position at home.
  engine::Vector3 FloatingElementPositionOffset;
  float MinZ = 2147483648.0f;
  engine::Vector2 StartTouchPosition, EndTouchPosition;
  engine::Vector3 DeltaTouchPosition;
  float _velocityMax = 150;
  float _timeLerp = 2;

  int Count() const { return static_cast<int>(Items.size()); }
  ListElement* FirstElement() const { return Items.empty() ? nullptr : Items.front().Get(); }
  virtual ListElement* LastElement() const { return Items.empty() ? nullptr : Items.back().Get(); }
  float Velocity() const { return _velocity; }
  // Clamped to the maximum speed; 0.1 or less is stored as 0.
  void SetVelocity(float value);
  engine::BoxCollider* BoxCollider() { return Collider(); }
  engine::Bounds Bounds() override;
  float MaxY() override { return Bounds().size().y / 2; }
  float MinY() override { return -Bounds().size().y / 2; }
  float MaxX() override { return Bounds().size().x / 2; }
  float MinX() override { return -Bounds().size().x / 2; }
  virtual bool LimitReached() = 0;
  // 0 at the start of the list, 1 at its end.
  virtual float ContainerNormalizedPosition() = 0;
  virtual void SetContainerNormalizedPosition(float value) = 0;
  engine::Vector3 FloatingElementPositionInContainer() const;
  virtual float FloatingElementOffsetByZ() const { return MinZ - 0.1f; }

  virtual void Add(ListElement* element) = 0;
  virtual void AddFloating(ListElement* element);
  // Throws std::out_of_range for an index outside 0..Count (the element goes back to the pool).
  virtual void Insert(int index, ListElement* element) = 0;
  virtual void InsertFloating(int index, ListElement* element);
  // Throws std::out_of_range for an anchor outside the enumeration.
  virtual void Show(int index, AnchorPosition anchorPosition) = 0;
  virtual void Remove(int index) = 0;
  virtual void Clear();
  virtual engine::Vector3 DeltaTouchPositionHandle(engine::Vector3 delta) = 0;
  virtual engine::Vector3 PositionHandle(engine::Vector3 position) = 0;
  virtual void UpdateFloatingElementPosition() = 0;
  virtual void ScrollBarOnChanged(float value) { SetContainerNormalizedPosition(value); }

  template <typename TElement>
  void Add(bool isFloating) {
    TElement* element = Recycler::Get<TElement>();
    if (!element) return;
    if (isFloating && !FloatingElement)
      AddFloating(element);
    else
      Add(element);
  }
  template <typename TElement, typename TData>
  void Add(TData data, bool isFloating) {
    TElement* element = Recycler::Get<TElement>();
    if (!element) return;
    element->ListView = this;
    bool asFloating = isFloating && !FloatingElement;
    element->SetData(std::move(data), asFloating);
    if (asFloating)
      AddFloating(element);
    else
      Add(element);
  }
  template <typename TElement>
  void Insert(int index, bool isFloating) {
    TElement* element = Recycler::Get<TElement>();
    if (!element) return;
    if (isFloating)
      InsertFloating(index, element);
    else
      Insert(index, element);
  }
  template <typename TElement, typename TData>
  void Insert(int index, TData data, bool isFloating) {
    TElement* element = Recycler::Get<TElement>();
    if (!element) return;
    element->ListView = this;
    element->SetData(std::move(data), isFloating && !FloatingElement);
    if (isFloating)
      InsertFloating(index, element);
    else
      Insert(index, element);
  }

  void StopScrolling();
  void OnDown(const InputTouch& touch) override;
  void Start() override;
  void LateUpdate() override;

 protected:
  ListElement* Item(int index) const { return Items[static_cast<size_t>(index)].Get(); }
  bool IsFloating(const ListElement* element) const { return element && FloatingElement.Get() == element; }
  // Parents the element under the container keeping its local scale, and owns it.
  void Adopt(ListElement* element);
  // Recomputes the element's bounds and lowers MinZ to its nearest depth.
  void UpdateMinZ(ListElement* element);
  void MakeFloating(ListElement* element);
  // Index checks shared by both kinds: the element goes back to the pool before the throw.
  void CheckInsertIndex(int index, ListElement* element);

 private:
  float _velocity = 0;
  bool _scrollBarBound = false;
};

}  // namespace Tarnwick::UI
