#pragma once
// A nine-slice sprite stretched to settable dimensions (in sprite pixels) while its
// borders keep their size. Dimensions start at the first sprite's own size.
#include "engine/render/DimensionedSprite.h"

namespace engine {

class SlicedSprite : public DimensionedSprite {
 public:
  const char* TypeName() const override { return "SlicedSprite"; }

 protected:
  void Build(const render_detail::SpriteFrame& frame, render_detail::QuadBuilder& out) const override;
};

}  // namespace engine
