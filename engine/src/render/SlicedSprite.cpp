/*
 * Builds sliced geometry for the box that BoxFor gives for the frame.
 */
#include "engine/render/SlicedSprite.h"

#include "SpriteGeometry.h"

namespace engine {

void SlicedSprite::Build(const render_detail::SpriteFrame& f, render_detail::QuadBuilder& out) const {
  render_detail::BuildSliced(f, BoxFor(f), render_detail::Flat(scale()), out);
}

}  // namespace engine
