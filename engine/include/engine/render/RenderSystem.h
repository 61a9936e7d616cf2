#pragma once
// Draws the scenes: every enabled camera in ascending depth, each to the screen or its
// target texture, with every enabled renderer on an active object whose layer is in the
// camera's culling mask. Before that, each frame, renderers whose world bounds come into
// some camera's view get OnBecameVisible on their object's behaviours, and those that
// leave every view (or stop drawing) get OnBecameInvisible.
//
// The device: OpenGL on the window's context in windowed mode; headless, a null device
// that draws nothing, unless UseOffscreenGL asks for real pixels without a display.
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/RenderDevice.h"

namespace engine {

class Camera;

class RenderSystem {
 public:
  // Registers the frame phases, the sprite collection loader and the render components
  // with the template registry. Safe to call more than once.
  static void Install();
  // A hidden OpenGL context of that size becomes the screen (Screen's size follows).
  // False, with an error logged, when there is no OpenGL.
  static bool UseOffscreenGL(int width, int height);
  // The device now in use, made on first use.
  static gfx::RenderDevice& device();
  // Drops the device (and any offscreen context): call while the GL context still exists.
  static void Shutdown();

  // What the Visibility and Render phases run; callable directly from tools and tests.
  static void UpdateVisibility();
  static void RenderFrame();
  // Draws one camera once, to its target texture (or the screen), outside the frame's
  // pass: for pictures taken on demand.
  static void RenderCamera(Camera& camera);
  // Headless simulations that want no pixels switch drawing off; visibility hooks still
  // run. On by default.
  static void SetDrawing(bool on);
  static bool drawing();
  // The enabled cameras, in the order they draw.
  static std::vector<Camera*> CamerasInDrawOrder();

  // Writes the screen as the last frame left it to a PNG. In a window the back buffer is
  // gone after the swap, so there the shot is taken at the end of the next frame's render.
  static bool Screenshot(const std::string& path);
};

}  // namespace engine
