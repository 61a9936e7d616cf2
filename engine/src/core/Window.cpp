/*
 * Opens the SDL window with its OpenGL context, clears and presents frames, and turns SDL events
 * into calls on Input, TextInput and Screen. Open picks a size and place when none is given and
 * refuses a video driver that would show nothing. The destructor undoes Open in reverse, running
 * the close handlers while the context still exists. Sizes come in two units, window points for
 * placement and mouse events and pixels for drawing, and Translate converts between them.
 */
#include "Window.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/TextInput.h"

namespace engine {
namespace {
constexpr unsigned kColorBufferBit = 0x00004000;
constexpr unsigned kDepthBufferBit = 0x00000100;

// The handlers belong to the process, not to one window, and stay listed after a window closes, so
// a later window's close runs them again.
std::vector<std::function<void()>>& CloseHandlers() {
  static std::vector<std::function<void()>> handlers;
  return handlers;
}

// Returns false for a key the game doesn't use and leaves out untouched, so callers must check the
// result before reading it.
bool MapKey(SDL_Keycode k, KeyCode& out) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      out = KeyCode::Escape;
      return true;
    case SDLK_SPACE:
      out = KeyCode::Space;
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      out = KeyCode::Return;
      return true;
    case SDLK_UP:
      out = KeyCode::UpArrow;
      return true;
    case SDLK_DOWN:
      out = KeyCode::DownArrow;
      return true;
    case SDLK_LEFT:
      out = KeyCode::LeftArrow;
      return true;
    case SDLK_RIGHT:
      out = KeyCode::RightArrow;
      return true;
    case SDLK_w:
      out = KeyCode::W;
      return true;
    case SDLK_F3:
      out = KeyCode::F3;
      return true;
    case SDLK_F11:
      out = KeyCode::F11;
      return true;
    case SDLK_BACKSPACE:
      out = KeyCode::Backspace;
      return true;
    default:
      return false;
  }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values, which a plain char may hold, hence the
           // casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

// For a usable 1920x1080 at 0,0 the margin is 54, the box 1812x972 and the height the tighter
// limit: 972 * 16 / 9 = 1728, so the window is 1728x972 at 96,54.
WindowRect ChooseWindowRect(const WindowRect& usable) {
  constexpr int kMinWidth = 480, kMinHeight = 270;
  if (usable.width <= 0 || usable.height <= 0) return {0, 0, 1280, 720};
  // A margin of 5% of the shorter side, at least 32 points: room for the title bar above.
  const int margin = std::max(32, std::min(usable.width, usable.height) / 20);
  const int boxW = usable.width - 2 * margin, boxH = usable.height - 2 * margin;
  int w = std::min(boxW, boxH * 16 / 9);
  int h = w * 9 / 16;
  // A 500x300 area leaves a 436x236 box and a width of 419, below the minimum, so the result is
  // 480x270 at the area's corner.
  if (w < kMinWidth || h < kMinHeight) return {usable.x, usable.y, kMinWidth, kMinHeight};
  return {usable.x + (usable.width - w) / 2, usable.y + (usable.height - h) / 2, w, h};
}

// Asked for "x11,dummy", the driver "dummy" was requested and gives false, while "offscreen" gives
// true. A null request counts as an empty list, a null driver as nothing to report.
bool IsUnrequestedHiddenDriver(const char* driver, const char* requested) {
  if (!driver) return false;
  if (!EqualsIgnoringCase(driver, "offscreen") && !EqualsIgnoringCase(driver, "dummy")) return false;
  // SDL_VIDEODRIVER may list several drivers, separated by commas.
  std::string_view list = requested ? requested : "";
  while (!list.empty()) {
    const size_t comma = list.find(',');
    // Without a comma find gives npos, and substr then takes the rest of the list as the last
    // name.
    if (EqualsIgnoringCase(list.substr(0, comma), driver)) return false;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return true;
}

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(Str("Can't start SDL video: ", SDL_GetError()));
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (IsUnrequestedHiddenDriver(driver, SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
    Log::Error(Str("No display to open the window on (SDL could only start its '", driver,
                   "' video driver): set DISPLAY or WAYLAND_DISPLAY, or run with --headless"));
    // No Window exists yet whose destructor would give the subsystems back, so it is done by hand
    // here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (width <= 0 || height <= 0) {
    SDL_Rect area{};
    WindowRect usable;
    if (SDL_GetDisplayUsableBounds(0, &area) == 0) usable = {area.x, area.y, area.w, area.h};
    const WindowRect r = ChooseWindowRect(usable);
    width = r.width;
    height = r.height;
    // If the usable bounds can't be read, only the fallback size is taken and the position stays
    // centred, instead of the fallback's 0,0.
    if (usable.width > 0) {
      x = r.x;
      y = r.y;
    }
  }
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // From here on a failed step can just return: the destructor releases whatever was made so far
  // and quits the subsystems.
  auto w = std::unique_ptr<Window>(new Window());
  w->window_ = SDL_CreateWindow(title.c_str(), x, y, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    Log::Error(Str("Can't open the window: ", SDL_GetError()));
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    Log::Error(Str("Can't create an OpenGL 3.3 context: ", SDL_GetError()));
    return nullptr;
  }
  // Makes buffer swaps wait for the display's refresh. It acts on the current context, which
  // SDL_GL_CreateContext has just set.
  SDL_GL_SetSwapInterval(1);
  w->glClearColor_ =
      reinterpret_cast<void (*)(float, float, float, float)>(SDL_GL_GetProcAddress("glClearColor"));
  w->glClear_ = reinterpret_cast<void (*)(unsigned)>(SDL_GL_GetProcAddress("glClear"));
  w->glViewport_ = reinterpret_cast<void (*)(int, int, int, int)>(SDL_GL_GetProcAddress("glViewport"));
  return w;
}

void Window::AddCloseHandler(std::function<void()> handler) {
  CloseHandlers().push_back(std::move(handler));
}

Window::~Window() {
  if (context_) {
    // Another context may be current by now, and the handlers' GL calls must reach this one.
    SDL_GL_MakeCurrent(window_, context_);
    for (auto& h : CloseHandlers()) {
      // An exception leaving a destructor would end the process. Catching it per handler also lets
      // the remaining ones release their objects.
      try {
        h();
      } catch (const std::exception& e) {
        Log::Exception(Str("A window close handler threw: ", e.what()));
      }
    }
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void Window::BeginFrame() {
  if (!glClear_) return;
  // Set anew each frame, so the viewport follows a resized window.
  glViewport_(0, 0, drawableWidth(), drawableHeight());
  glClearColor_(0.06f, 0.05f, 0.12f, 1.0f);
  glClear_(kColorBufferBit | kDepthBufferBit);
}

void Window::EndFrame() {
  SDL_GL_SwapWindow(window_);
}

void Window::ToggleFullscreen() {
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The window may be null: mouse points are then taken as pixels, and fullscreen keys and size
// changes are not handled.
void Window::Translate(const SDL_Event& e, Window* window) {
  int h = Screen::height();
  int w = Screen::width();
  // SDL counts y down from the top in window points; the game counts pixels up from the bottom.
  auto toScreen = [&](int x, int y) {
    float sx = 1, sy = 1;
    if (window) {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window->window_, &ww, &wh);
      if (ww > 0 && wh > 0) {
        sx = static_cast<float>(w) / ww;
        sy = static_cast<float>(h) / wh;
      }
    }
    // On a 1280x720 window with a 2560x1440 screen both factors are 2, so the point (100, 50)
    // becomes (200, 1340).
    return Vector2{x * sx, h - y * sy};
  };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events
      // Left is 0 and right is 1; the middle button and any further ones all become 2.
      int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      Input::InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, toScreen(e.button.x, e.button.y));
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::InjectMouseMove(toScreen(e.motion.x, e.motion.y));
      break;
    case SDL_TEXTINPUT:
      TextInput::InjectText(e.text.text);
      break;
    case SDL_MOUSEWHEEL:
      Input::InjectScroll(static_cast<float>(e.wheel.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                  : TouchPhase::Moved;
      // SDL gives finger positions as fractions of the window, so no point-to-pixel factor is
      // needed, only the flip: y 0.25 on a 1000 pixel height becomes 750.
      Vector2 p{e.tfinger.x * w, (1 - e.tfinger.y) * h};
      // SDL's finger ids are 64 bits wide; the remainder fits an int.
      Input::InjectTouch(static_cast<int>(e.tfinger.fingerId % 1000), phase, p);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      // The press that toggles fullscreen stops here, so Alt+Return does not also reach the game
      // as Return.
      if (down && window && !e.key.repeat &&
          (e.key.keysym.sym == SDLK_F11 ||
           (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
        window->ToggleFullscreen();
        break;
      }
      KeyCode k;
      // Repeats are dropped so that a held key counts as a single press.
      if (!e.key.repeat && MapKey(e.key.keysym.sym, k)) Input::InjectKey(k, down);
      break;
    }
    case SDL_WINDOWEVENT:
      // Screen is kept in drawable pixels, which on a high-DPI display outnumber the window's
      // points.
      if (window && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        Screen::SetSize(window->drawableWidth(), window->drawableHeight());
      break;
    default:
      break;
  }
}

}  // namespace engine
