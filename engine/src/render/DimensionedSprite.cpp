/*
 * Supplies a sprite's box size, which follows the sprite until SetDimensions is called.
 */
#include "engine/render/DimensionedSprite.h"

#include "SpriteGeometry.h"

namespace engine {

Vector2 DimensionedSprite::dimensions() const {
  // With no current sprite either, the stored dimensions_ is the answer.
  if (!dimensionsSet_)
    if (const SpriteDefinition* d = CurrentSprite()) return d->size();
  return dimensions_;
}

void DimensionedSprite::SetDimensions(Vector2 dimensions) {
  dimensions_ = dimensions;
  dimensionsSet_ = true;
  MarkDirty();
}

Vector2 DimensionedSprite::BoxFor(const render_detail::SpriteFrame& frame) const {
  return dimensionsSet_ ? dimensions_ : frame.size;
}

}  // namespace engine
