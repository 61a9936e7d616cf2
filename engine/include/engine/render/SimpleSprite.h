#pragma once
// A sprite drawn whole at its own size.
#include "engine/render/SpriteBase.h"

namespace engine {

class SimpleSprite : public SpriteBase {
 public:
  const char* TypeName() const override { return "SimpleSprite"; }

 protected:
  void Build(const render_detail::SpriteFrame& frame, render_detail::QuadBuilder& out) const override;
};

}  // namespace engine
