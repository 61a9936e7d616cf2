#pragma once
// A sprite drawn over a box of settable dimensions (in sprite pixels); until they are
// set, the dimensions are the current sprite's own size.
#include "engine/render/SpriteBase.h"

namespace engine {

class DimensionedSprite : public SpriteBase {
 public:
  Vector2 dimensions() const;
  void SetDimensions(Vector2 dimensions);

 protected:
  // The box to build the frame over.
  Vector2 BoxFor(const render_detail::SpriteFrame& frame) const;

 private:
  Vector2 dimensions_{};
  bool dimensionsSet_ = false;
};

}  // namespace engine
