#pragma once
// A nine-slice sprite stretched to settable dimensions (in sprite pixels) while its
// borders keep their size. Dimensions start at the first sprite's own size.
#include "engine/render/SpriteBase.h"

namespace engine {

class SlicedSprite : public SpriteBase {
 public:
  const char* TypeName() const override { return "SlicedSprite"; }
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
