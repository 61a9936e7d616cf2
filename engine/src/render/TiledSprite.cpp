#include "engine/render/TiledSprite.h"

#include "SpriteGeometry.h"
#include "engine/Log.h"

namespace engine {

Vector2 TiledSprite::dimensions() const {
  if (!dimensionsSet_)
    if (const SpriteDefinition* d = CurrentSprite()) return d->size();
  return dimensions_;
}

void TiledSprite::SetDimensions(Vector2 dimensions) {
  dimensions_ = dimensions;
  dimensionsSet_ = true;
  MarkDirty();
}

void TiledSprite::Build(const render_detail::SpriteFrame& f, render_detail::QuadBuilder& out) const {
  if (!render_detail::BuildTiled(f, dimensionsSet_ ? dimensions_ : f.size, render_detail::Flat(scale()), out))
    Log::Error(Str("[TiledSprite] ", name(), ": ", dimensions_.x, "x", dimensions_.y,
                   " pixels need more tiles than one mesh holds; nothing drawn"));
}

}  // namespace engine
