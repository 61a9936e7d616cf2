/*
 * Fills the box that BoxFor gives, in pixels, with repeated tiles of a sprite frame and logs an
 * error when BuildTiled reports failure.
 */
#include "engine/render/TiledSprite.h"

#include "SpriteGeometry.h"
#include "engine/Log.h"

namespace engine {

void TiledSprite::Build(const render_detail::SpriteFrame& f, render_detail::QuadBuilder& out) const {
  const Vector2 box = BoxFor(f);
  if (!render_detail::BuildTiled(f, box, render_detail::Flat(scale()), out))
    Log::Error(Str("[TiledSprite] ", name(), ": ", box.x, "x", box.y,
                   " pixels need more tiles than one mesh holds; nothing drawn"));
}

}  // namespace engine
