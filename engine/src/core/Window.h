#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context.
#include <SDL.h>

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
