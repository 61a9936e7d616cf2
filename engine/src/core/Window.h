#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Window {
 public:
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
  ~Window();
  int drawableWidth() const;
  int drawableHeight() const;
  void BeginFrame();  // clears the screen
  void EndFrame();    // presents it
  void ToggleFullscreen();
  SDL_Window* handle() const { return window_; }
  // Called, in order, while the GL context is still current just before a window closes,
  // so whoever made GPU objects on it can release them.
  static void AddCloseHandler(std::function<void()> handler);
  // Turns an SDL event into input and screen changes.
  static void Translate(const SDL_Event& e, Window* window);

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  void (*glClearColor_)(float, float, float, float) = nullptr;
  void (*glClear_)(unsigned) = nullptr;
  void (*glViewport_)(int, int, int, int) = nullptr;
};

}  // namespace engine
