#pragma once
// A hidden SDL window with an OpenGL 3.3 core context and a depth buffer, for tests and
// tools that render without a display. Uses SDL's "offscreen" video driver unless
// SDL_VIDEODRIVER names another.
#include <memory>

struct SDL_Window;

namespace engine::gfx {

class OffscreenGLContext {
 public:
  // Null, with an error logged, when SDL cannot make the window or the context.
  static std::unique_ptr<OffscreenGLContext> Create(int width, int height);
  ~OffscreenGLContext();
  OffscreenGLContext(const OffscreenGLContext&) = delete;
  OffscreenGLContext& operator=(const OffscreenGLContext&) = delete;

  bool MakeCurrent();
  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Window* window() const { return window_; }

 private:
  OffscreenGLContext() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// Mesa leaks a little at exit, after its driver is unloaded, where a leak checker cannot
// name the library; this keeps the loaded GL driver mapped until exit. A context made here
// does it itself; a window's context (SDL's own) may call it once it exists.
void KeepGLDriverMapped();

}  // namespace engine::gfx
