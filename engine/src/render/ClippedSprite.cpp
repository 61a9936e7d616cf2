/*
 * Builds a sprite through BuildSimple with a clip rectangle, and marks it dirty only when that
 * rectangle changes.
 */
#include "engine/render/ClippedSprite.h"

#include "SpriteGeometry.h"

namespace engine {

void ClippedSprite::SetClipRect(Rect clip) {
  if (clip == clip_) return;
  clip_ = clip;
  MarkDirty();
}

void ClippedSprite::SetClipBottomLeft(Vector2 c) {
  Vector2 tr = clipTopRight();
  // The top right corner stays put: moving x from 0 to 0.25 with the right edge at 1 leaves a
  // width of 0.75.
  SetClipRect({c.x, c.y, tr.x - c.x, tr.y - c.y});
}

void ClippedSprite::SetClipTopRight(Vector2 c) {
  SetClipRect({clip_.x, clip_.y, c.x - clip_.x, c.y - clip_.y});
}

void ClippedSprite::Build(const render_detail::SpriteFrame& f, render_detail::QuadBuilder& out) const {
  render_detail::BuildSimple(f, render_detail::Flat(scale()), clip_, out);
}

}  // namespace engine
