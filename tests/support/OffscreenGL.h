#pragma once
// GL without a display, as every picture-taking test opens it: Mesa's software context,
// whose driver the context keeps mapped, so LeakSanitizer's library suppressions can name
// its leaks.
#include <memory>

#include "engine/gfx/GLRenderDevice.h"
#include "engine/gfx/OffscreenGLContext.h"
#include "engine/render/RenderSystem.h"
#include "support/TestSupport.h"

namespace testing_support {

// A width x height offscreen context made current, and a GL device on it. False where
// either cannot be made. Reset the device before the context: it frees GPU objects.
inline bool OpenOffscreenGL(int width, int height, std::unique_ptr<engine::gfx::OffscreenGLContext>& context,
                            std::unique_ptr<engine::gfx::GLRenderDevice>& device) {
  context = engine::gfx::OffscreenGLContext::Create(width, height);
  if (!context) return false;
  device = engine::gfx::GLRenderDevice::Create();
  return device != nullptr;
}

// The render system drawing real pixels into a width x height offscreen context.
inline bool UseOffscreenGL(int width, int height) {
  return engine::RenderSystem::UseOffscreenGL(width, height);
}

}  // namespace testing_support
