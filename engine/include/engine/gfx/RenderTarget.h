#pragma once
// An offscreen colour buffer (usable as a texture) with an optional depth buffer.
#include <memory>

#include "engine/gfx/GpuData.h"
#include "engine/gfx/Texture.h"

namespace engine::gfx {

class RenderTarget : public GpuResource {
 public:
  // Null, with an error logged, for a size outside 1..Texture::kMaxSize.
  static std::shared_ptr<RenderTarget> Create(int width, int height, bool depth = true);

  int width() const { return color_->width(); }
  int height() const { return color_->height(); }
  bool hasDepth() const { return depth_; }
  // Its pixels are on the GPU: read them with RenderDevice::ReadPixels.
  const std::shared_ptr<Texture>& colorTexture() const { return color_; }

 private:
  RenderTarget(std::shared_ptr<Texture> color, bool depth) : color_(std::move(color)), depth_(depth) {}
  std::shared_ptr<Texture> color_;
  bool depth_;
};

}  // namespace engine::gfx
