#pragma once
// A renderer that draws nothing: headless runs and tests without a GPU. It still sorts
// and batches, so frame statistics match what the GL device would do.
#include "engine/gfx/RenderDevice.h"

namespace engine::gfx {

class NullRenderDevice : public RenderDevice {
 public:
  const char* name() const override { return "null"; }
  // A blank (opaque black) image of the requested size.
  bool ReadPixels(const RenderTarget* target, PixelRect rect, std::vector<Color32>& out) override;

 protected:
  void DrawCamera(const RenderCamera&, const DrawList&) override {}
};

}  // namespace engine::gfx
