#pragma once
// Touches, mouse, keys and virtual buttons, sampled once per frame. Windowed mode
// reads SDL events; headless mode reads a script (InputScript) or injected events.
// Screen positions are in pixels with the origin at the bottom left.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
  None,
  Escape,
  Space,
  Return,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  W,
  F3,
  F11,
  Backspace
};

class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  // "Mouse ScrollWheel": wheel steps this frame.
  static float GetAxis(const std::string& name);
  // Virtual buttons: "Jump" (Space, Up, W) and "Submit" (Return).
  static bool GetButton(const std::string& name);
  static bool GetButtonDown(const std::string& name);
  static bool GetButtonUp(const std::string& name);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // Event feed (SDL, scripts, tests). Applied at the next BeginFrame.
  static void InjectMouseButton(int button, bool down, Vector2 position);
  static void InjectMouseMove(Vector2 position);
  static void InjectScroll(float steps);
  static void InjectKey(KeyCode key, bool down);
  static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);

  // The frame loop's side: turns the queued events into this frame's state.
  static void BeginFrame();
  static void Reset();
};

// A headless input script: one event a line, "<frame> <event> <args>", '#' starts a comment.
//   10 mouse_down X Y | 12 mouse_up X Y | 11 mouse_move X Y | 20 key_down NAME | 25 key_up NAME
//   30 touch_begin ID X Y | 31 touch_move ID X Y | 32 touch_end ID X Y | 33 touch_cancel ID X Y
//   40 scroll STEPS | 50 back (Escape pressed and released)
// Key names: escape, space, return, up, down, left, right, w, f3, f11.
class InputScript {
 public:
  struct Line {
    int64_t frame;
    std::string event;
    std::vector<float> args;
    std::string name;
  };
  // False with a message naming the line on a malformed script.
  bool Parse(const std::string& text, std::string& error);
  bool LoadFile(const std::string& path, std::string& error);
  // Feeds the events due at this frame to Input.
  void Feed(int64_t frame);
  bool Finished() const { return next_ >= lines_.size(); }
  const std::vector<Line>& lines() const { return lines_; }

 private:
  std::vector<Line> lines_;
  size_t next_ = 0;
};

class Screen {
 public:
  static int width();
  static int height();
  static Rect safeArea();
  static float dpi();
  static void SetSize(int width, int height);  // the window (or headless screen) size
  static void SetSafeArea(Rect area);
};

}  // namespace engine
