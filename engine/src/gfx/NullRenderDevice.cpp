/*
 * Reads back opaque black for a rectangle inside the target, and fails with an empty result
 * otherwise.
 */
#include "engine/gfx/NullRenderDevice.h"

namespace engine::gfx {

bool NullRenderDevice::ReadPixels(const RenderTarget* target, PixelRect rect, std::vector<Color32>& out) {
  out.clear();
  if (!RectInside(target, rect)) return false;
  out.assign(static_cast<size_t>(rect.width) * rect.height, Color32(0, 0, 0, 255));
  return true;
}

}  // namespace engine::gfx
