#include "engine/gfx/RenderTarget.h"

#include "engine/Log.h"

namespace engine::gfx {

std::shared_ptr<RenderTarget> RenderTarget::Create(int width, int height, bool depth) {
  if (!Texture::ValidSize(width, height)) {
    Log::Error(Str("[RenderTarget] Invalid size ", width, "x", height));
    return nullptr;
  }
  // The CPU copy of a render texture is never used; keep it empty rather than w×h colours.
  std::shared_ptr<Texture> color(new Texture(1, 1, TextureFormat::RGBA32));
  color->width_ = width;
  color->height_ = height;
  color->pixels_.clear();
  color->renderTexture_ = true;
  return std::shared_ptr<RenderTarget>(new RenderTarget(std::move(color), depth));
}

}  // namespace engine::gfx
