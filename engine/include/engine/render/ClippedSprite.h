#pragma once
// A sprite showing only the part inside its clip rectangle: fractions of the sprite from
// its lower left (x, y, width, height), clamped to the sprite. Progress bars move its
// top-right corner.
#include "engine/render/SpriteBase.h"

namespace engine {

class ClippedSprite : public SpriteBase {
 public:
  const char* TypeName() const override { return "ClippedSprite"; }
  Rect clipRect() const { return clip_; }
  void SetClipRect(Rect clip);
  Vector2 clipBottomLeft() const { return {clip_.x, clip_.y}; }
  Vector2 clipTopRight() const { return {clip_.xMax(), clip_.yMax()}; }
  // Moves one corner, keeping the other.
  void SetClipBottomLeft(Vector2 corner);
  void SetClipTopRight(Vector2 corner);

 protected:
  void Build(const render_detail::SpriteFrame& frame, render_detail::QuadBuilder& out) const override;

 private:
  friend struct SpriteFieldReaders;
  Rect clip_{0, 0, 1, 1};
};

}  // namespace engine
