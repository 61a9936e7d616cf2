#pragma once
// A sprite repeated over a box of settable dimensions (in sprite pixels).
#include "engine/render/DimensionedSprite.h"

namespace engine {

class TiledSprite : public DimensionedSprite {
 public:
  const char* TypeName() const override { return "TiledSprite"; }

 protected:
  void Build(const render_detail::SpriteFrame& frame, render_detail::QuadBuilder& out) const override;
};

}  // namespace engine
