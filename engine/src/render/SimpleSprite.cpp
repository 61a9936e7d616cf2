/*
 * Builds the sprite with the full unit rectangle as its clip.
 */
#include "engine/render/SimpleSprite.h"

#include "SpriteGeometry.h"

namespace engine {

void SimpleSprite::Build(const render_detail::SpriteFrame& f, render_detail::QuadBuilder& out) const {
  render_detail::BuildSimple(f, render_detail::Flat(scale()), {0, 0, 1, 1}, out);
}

}  // namespace engine
