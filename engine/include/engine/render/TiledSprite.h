#pragma once
// A sprite repeated over a box of settable dimensions (in sprite pixels).
#include "engine/render/SpriteBase.h"

namespace engine {

class TiledSprite : public SpriteBase {
 public:
  const char* TypeName() const override { return "TiledSprite"; }
  Vector2 dimensions() const;
  void SetDimensions(Vector2 dimensions);

 protected:
  void Build(const render_detail::SpriteFrame& frame, render_detail::QuadBuilder& out) const override;

 private:
  friend struct SpriteFieldReaders;
  Vector2 dimensions_{};
  bool dimensionsSet_ = false;
};

}  // namespace engine
