#pragma once
// OpenGL 3.3 core (or OpenGL ES 3.0) renderer. Works with whatever context is current
// when it is created, and needs that context current whenever it is used or destroyed.
// The context's framebuffer should have a depth buffer, or depth masks do nothing.
#include <memory>

#include "engine/gfx/RenderDevice.h"

namespace engine::gfx {

class GLRenderDevice : public RenderDevice {
 public:
  // Null, with an error logged, when no context is current or it is too old.
  static std::unique_ptr<GLRenderDevice> Create();
  ~GLRenderDevice() override;

  const char* name() const override { return "gl"; }
  bool ReadPixels(const RenderTarget* target, PixelRect rect, std::vector<Color32>& out) override;

  struct Impl;

 protected:
  void OnBeginFrame() override;
  void DrawCamera(const RenderCamera& camera, const DrawList& list) override;
  void OnEndFrame() override;

 private:
  explicit GLRenderDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::gfx
