#pragma once
// Small elements the screens share: the pooled blocker that locks the back key while it is
// out, the pooled loading animation, and a box of a given size for scrolled content.
#include "engine/Math.h"
#include "ui/core/Element.h"
#include "ui/core/IRecyclable.h"

namespace Tarnwick::UI {

// The back key does nothing but close message boxes from the moment one is taken from
// the pool until it is given back.
class LoadingBlocker : public Element, public IReceivable, public IReleasable {
 public:
  const char* TypeName() const override { return "LoadingBlocker"; }
  void OnReceived() override;
  void OnReleased() override;
};

// Its template carries the picture and the animation.
class LoadingIndicator : public Element, public IRecyclable {
 public:
  const char* TypeName() const override { return "LoadingIndicator"; }
};

class ListViewContainer : public Element {
 public:
  const char* TypeName() const override { return "ListViewContainer"; }
  engine::Vector2 _size;

  engine::Vector2 Size() override { return _size; }
  void SetSize(engine::Vector2 size) override { _size = size; }
  // From the local position, so exact under a parent of unit scale.
  float TopBoundY() const { return LocalPosition().y + _size.y * 0.5f; }
  float BottomBoundY() const { return LocalPosition().y - _size.y * 0.5f; }
};

}  // namespace Tarnwick::UI
