#include "engine/render/SlicedSprite.h"

#include "SpriteGeometry.h"

namespace engine {

Vector2 SlicedSprite::dimensions() const {
  if (!dimensionsSet_)
    if (const SpriteDefinition* d = CurrentSprite()) return d->size();
  return dimensions_;
}

void SlicedSprite::SetDimensions(Vector2 dimensions) {
  dimensions_ = dimensions;
  dimensionsSet_ = true;
  MarkDirty();
}

void SlicedSprite::Build(const render_detail::SpriteFrame& f, render_detail::QuadBuilder& out) const {
  render_detail::BuildSliced(f, dimensionsSet_ ? dimensions_ : f.size, render_detail::Flat(scale()), out);
}

}  // namespace engine
