#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct WindowRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const WindowRect&) const = default;
};

// Where the window first opens, in screen points: landscape 16:9, as large as fits in the
// display's usable area (the screen less task bars) with a margin all round, so the title
// bar stays on the screen, and centred in that area. A usable area too small for the
// smallest window still gets it, at the area's top left; an empty one gets 1280x720 at 0,0.
WindowRect ChooseWindowRect(const WindowRect& usable);

// Whether SDL chose a video driver that shows nothing (offscreen, dummy) without being
// asked for it by SDL_VIDEODRIVER: with no display SDL falls back to one, and the game
// would run on unseen.
bool IsUnrequestedHiddenDriver(const char* driver, const char* requested);

class Window {
 public:
  // A width or height of 0 sizes and places the window by ChooseWindowRect on the first display.
  static std::unique_ptr<Window> Open(const std::string& title, int width = 0, int height = 0);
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
