/*
 * Turns raw input events into per-frame state that game code can poll. The Inject functions only
 * queue events; BeginFrame replays the queue into one shared State, and the getters read from
 * that, so answers stay the same for the whole frame. InputScript parses a text script into timed
 * events and feeds them through the same Inject functions. Screen size and safe area live in the
 * same State. Feed or inject first, then call BeginFrame, then read.
 */
#include "engine/Input.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/File.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Sizes the key arrays, which are indexed directly by key code. Backspace must therefore keep the
// highest value, and a key added after it needs this line changed.
constexpr int kKeyCount = static_cast<int>(KeyCode::Backspace) + 1;

// One record serves all kinds. The field a holds the mouse button, key index or finger id
// depending on kind, and value is used by Scroll alone.
struct RawEvent {
  enum Kind { MouseButton, MouseMove, Scroll, Key, TouchEv } kind = MouseButton;
  int a = 0;
  bool down = false;
  Vector2 pos{};
  float value = 0;
  TouchPhase phase = TouchPhase::Began;
};

struct State {
  std::vector<RawEvent> queue;
  // Current state, previous frame's state.
  std::array<bool, 3> mouse{}, mousePrev{};
  // An edge lasts for one frame. Down and up can both be set in the same frame when a press is
  // that short.
  std::array<bool, 3> mouseDownEdge{}, mouseUpEdge{};
  Vector2 mousePos;
  float scroll = 0;
  std::array<bool, kKeyCount> keys{}, keyDownEdge{}, keyUpEdge{};
  std::vector<Touch> touches;
  int width = 540, height = 960;
  Rect safeArea{0, 0, 540, 960};
  // Once an explicit safe area is given, SetSize stops replacing it with the full screen.
  bool safeAreaSet = false;
};
State& S() {
  static State s;
  return s;
}

int KeyIndex(KeyCode k) {
  return static_cast<int>(k);
}

// The caller picks the array, so held, pressed and released share one mapping. Each key counts by
// itself: pressing W while Space is held makes "Jump" report a new press. Unknown names give
// false.
bool ButtonKeys(const std::string& name, const std::array<bool, kKeyCount>& keys) {
  if (name == "Jump")
    return keys[static_cast<size_t>(KeyIndex(KeyCode::Space))] ||
           keys[static_cast<size_t>(KeyIndex(KeyCode::UpArrow))] ||
           keys[static_cast<size_t>(KeyIndex(KeyCode::W))];
  if (name == "Submit") return keys[static_cast<size_t>(KeyIndex(KeyCode::Return))];
  if (name == "Cancel") return keys[static_cast<size_t>(KeyIndex(KeyCode::Escape))];
  return false;
}

// Names are lower case and must match exactly. On failure k is left unset.
bool ParseKey(const std::string& n, KeyCode& k) {
  static const std::map<std::string, KeyCode> names = {{"escape", KeyCode::Escape},
                                                       {"space", KeyCode::Space},
                                                       {"return", KeyCode::Return},
                                                       {"up", KeyCode::UpArrow},
                                                       {"down", KeyCode::DownArrow},
                                                       {"left", KeyCode::LeftArrow},
                                                       {"right", KeyCode::RightArrow},
                                                       {"w", KeyCode::W},
                                                       {"f3", KeyCode::F3},
                                                       {"f11", KeyCode::F11},
                                                       {"backspace", KeyCode::Backspace}};
  auto it = names.find(n);
  if (it == names.end()) return false;
  k = it->second;
  return true;
}

}  // namespace

int Input::touchCount() {
  return static_cast<int>(S().touches.size());
}
// A bad index is logged and answered with a default Touch, so loop up to touchCount() within the
// same frame.
Touch Input::GetTouch(int index) {
  auto& t = S().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) {
    Log::Error("Index out of bounds in GetTouch");
    return {};
  }
  return t[static_cast<size_t>(index)];
}
bool Input::GetMouseButton(int b) {
  return b >= 0 && b < 3 && S().mouse[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) {
  return b >= 0 && b < 3 && S().mouseDownEdge[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
  return b >= 0 && b < 3 && S().mouseUpEdge[static_cast<size_t>(b)];
}
Vector2 Input::mousePosition() {
  return S().mousePos;
}
// The scroll wheel is the one axis supported; other names give 0.
float Input::GetAxis(const std::string& name) {
  return name == "Mouse ScrollWheel" ? S().scroll : 0.0f;
}
bool Input::GetButton(const std::string& name) {
  return ButtonKeys(name, S().keys);
}
bool Input::GetButtonDown(const std::string& name) {
  return ButtonKeys(name, S().keyDownEdge);
}
bool Input::GetButtonUp(const std::string& name) {
  return ButtonKeys(name, S().keyUpEdge);
}
bool Input::GetKey(KeyCode k) {
  return S().keys[static_cast<size_t>(KeyIndex(k))];
}
bool Input::GetKeyDown(KeyCode k) {
  return S().keyDownEdge[static_cast<size_t>(KeyIndex(k))];
}
bool Input::GetKeyUp(KeyCode k) {
  return S().keyUpEdge[static_cast<size_t>(KeyIndex(k))];
}

// The button is not checked here; BeginFrame drops numbers outside 0 to 2.
void Input::InjectMouseButton(int button, bool down, Vector2 p) {
  RawEvent e;
  e.kind = RawEvent::MouseButton;
  e.a = button;
  e.down = down;
  e.pos = p;
  S().queue.push_back(e);
}
void Input::InjectMouseMove(Vector2 p) {
  RawEvent e;
  e.kind = RawEvent::MouseMove;
  e.pos = p;
  S().queue.push_back(e);
}
void Input::InjectScroll(float steps) {
  RawEvent e;
  e.kind = RawEvent::Scroll;
  e.value = steps;
  S().queue.push_back(e);
}
void Input::InjectKey(KeyCode key, bool down) {
  RawEvent e;
  e.kind = RawEvent::Key;
  e.a = KeyIndex(key);
  e.down = down;
  S().queue.push_back(e);
}
// A finger must send Began first. Other phases for an unknown finger id are ignored when the queue
// is replayed.
void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 p) {
  RawEvent e;
  e.kind = RawEvent::TouchEv;
  e.a = fingerId;
  e.phase = phase;
  e.pos = p;
  S().queue.push_back(e);
}

// Call once per frame. Clearing edges and ageing touches must come before the replay, or last
// frame's presses would be reported again and this frame's would be wiped.
void Input::BeginFrame() {
  State& s = S();
  s.mouseDownEdge = {};
  s.mouseUpEdge = {};
  s.keyDownEdge = {};
  s.keyUpEdge = {};
  s.scroll = 0;
  // Touches that ended last frame go; the rest are stationary until moved.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  auto queue = std::move(s.queue);
  // A moved-from vector has no guaranteed contents, so it is cleared explicitly before new events
  // arrive.
  s.queue.clear();
  for (auto& e : queue) {
    switch (e.kind) {
      case RawEvent::MouseButton:
        // Leaves before the position is stored, so an ignored button doesn't move the pointer
        // either.
        if (e.a < 0 || e.a >= 3) break;
        s.mousePos = e.pos;
        // Compared with the state so far, so a repeated down makes no second edge. A down and an
        // up in one queue set both edges and leave the button released, so a quick click is not
        // lost.
        if (e.down && !s.mouse[static_cast<size_t>(e.a)]) s.mouseDownEdge[static_cast<size_t>(e.a)] = true;
        if (!e.down && s.mouse[static_cast<size_t>(e.a)]) s.mouseUpEdge[static_cast<size_t>(e.a)] = true;
        s.mouse[static_cast<size_t>(e.a)] = e.down;
        break;
      case RawEvent::MouseMove:
        s.mousePos = e.pos;
        break;
      case RawEvent::Scroll:
        // Steps add up within a frame: 1 and then 0.5 read as 1.5.
        s.scroll += e.value;
        break;
      case RawEvent::Key:
        // Key repeat sends down again while the key is held; that gives no new edge.
        if (e.down && !s.keys[static_cast<size_t>(e.a)]) s.keyDownEdge[static_cast<size_t>(e.a)] = true;
        if (!e.down && s.keys[static_cast<size_t>(e.a)]) s.keyUpEdge[static_cast<size_t>(e.a)] = true;
        s.keys[static_cast<size_t>(e.a)] = e.down;
        break;
      case RawEvent::TouchEv: {
        auto it = std::find_if(s.touches.begin(), s.touches.end(),
                               [&](const Touch& t) { return t.fingerId == e.a; });
        if (e.phase == TouchPhase::Began) {
          // A second Began for a finger already in the list is ignored, which keeps finger ids
          // unique.
          if (it == s.touches.end()) s.touches.push_back({e.a, e.pos, {}, TouchPhase::Began});
        } else if (it != s.touches.end()) {
          it->deltaPosition = e.pos - it->position;
          it->position = e.pos;
          // A touch that began this frame keeps Began until the next frame, unless it ends.
          if (e.phase != TouchPhase::Moved || it->phase != TouchPhase::Began) it->phase = e.phase;
        }
        break;
      }
    }
  }
}

void Input::Reset() {
  // The size is copied first because a fresh State goes back to 540 by 960. Queued events, held
  // keys, touches and an explicit safe area are all dropped.
  int w = S().width, h = S().height;
  S() = State{};
  S().width = w;
  S().height = h;
  S().safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
}

// --- script ---------------------------------------------------------------------

bool InputScript::Parse(const std::string& text, std::string& error) {
  // Each line has a frame number, an event and its arguments, as in "30 mouse_down 100 200".
  // Parsing stops at the first error, and lines read before it stay in lines_, so don't feed a
  // script after a false result.
  lines_.clear();
  next_ = 0;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  int64_t lastFrame = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    auto hash = raw.find('#');
    if (hash != std::string::npos) raw.resize(hash);
    std::istringstream ls(raw);
    Line l;
    if (!(ls >> l.frame)) {
      std::string rest;
      // No number was found: a line with any other text is an error, while an empty or
      // comment-only line is skipped.
      if (std::istringstream(raw) >> rest) {
        error = Str("line ", lineNo, ": expected a frame number");
        return false;
      }
      continue;  // blank
    }
    if (!(ls >> l.event)) {
      error = Str("line ", lineNo, ": expected an event after the frame number");
      return false;
    }
    // Feed walks the list with a single cursor and needs rising frames. Equal frames are fine and
    // keep their order; since lastFrame starts at 0, negative frames are refused.
    if (l.frame < lastFrame) {
      error = Str("line ", lineNo, ": frames must not go backwards");
      return false;
    }
    lastFrame = l.frame;
    // The count of numbers the event needs. "back" and the key events keep 0.
    size_t want = 0;
    if (l.event == "mouse_down" || l.event == "mouse_up" || l.event == "mouse_move")
      want = 2;
    else if (l.event == "touch_begin" || l.event == "touch_move" || l.event == "touch_end" ||
             l.event == "touch_cancel")
      want = 3;
    else if (l.event == "scroll")
      want = 1;
    else if (l.event == "key_down" || l.event == "key_up") {
      KeyCode k;
      // Unknown key names are refused here, which is why Feed can skip checking ParseKey's result.
      if (!(ls >> l.name) || !ParseKey(l.name, k)) {
        error = Str("line ", lineNo, ": unknown key '", l.name, "'");
        return false;
      }
    } else if (l.event != "back") {
      error = Str("line ", lineNo, ": unknown event '", l.event, "'");
      return false;
    }
    float v;
    while (l.args.size() < want && ls >> v) l.args.push_back(v);
    // Feed indexes args without checking, so a line with too few numbers must not get through.
    if (l.args.size() != want) {
      error = Str("line ", lineNo, ": ", l.event, " takes ", want, " numbers");
      return false;
    }
    lines_.push_back(std::move(l));
  }
  return true;
}

bool InputScript::LoadFile(const std::string& path, std::string& error) {
  auto text = File::ReadAllText(path);
  if (!text) {
    error = Str("can't read input script ", path);
    return false;
  }
  if (!Parse(*text, error)) {
    error = Str(path, ": ", error);
    return false;
  }
  return true;
}

// Injects everything due up to and including this frame, once each, so skipped frames lose
// nothing. With lines at frames 5, 5 and 8, Feed(6) sends the first two and a later Feed(8) sends
// the third. The events show up at the next BeginFrame.
void InputScript::Feed(int64_t frame) {
  while (next_ < lines_.size() && lines_[next_].frame <= frame) {
    const Line& l = lines_[next_++];
    auto& a = l.args;
    if (l.event == "mouse_down")
      Input::InjectMouseButton(0, true, {a[0], a[1]});
    else if (l.event == "mouse_up")
      Input::InjectMouseButton(0, false, {a[0], a[1]});
    else if (l.event == "mouse_move")
      Input::InjectMouseMove({a[0], a[1]});
    else if (l.event == "touch_begin")
      Input::InjectTouch(static_cast<int>(a[0]), TouchPhase::Began, {a[1], a[2]});
    else if (l.event == "touch_move")
      Input::InjectTouch(static_cast<int>(a[0]), TouchPhase::Moved, {a[1], a[2]});
    else if (l.event == "touch_end")
      Input::InjectTouch(static_cast<int>(a[0]), TouchPhase::Ended, {a[1], a[2]});
    else if (l.event == "touch_cancel")
      Input::InjectTouch(static_cast<int>(a[0]), TouchPhase::Canceled, {a[1], a[2]});
    else if (l.event == "scroll")
      Input::InjectScroll(a[0]);
    else if (l.event == "key_down" || l.event == "key_up") {
      KeyCode k;
      ParseKey(l.name, k);
      Input::InjectKey(k, l.event == "key_down");
    } else if (l.event == "back") {
      // Pressed and released within the frame: one back press.
      Input::InjectKey(KeyCode::Escape, true);
      Input::InjectKey(KeyCode::Escape, false);
    }
  }
}

// --- screen ---------------------------------------------------------------------

int Screen::width() {
  return S().width;
}
int Screen::height() {
  return S().height;
}
Rect Screen::safeArea() {
  return S().safeArea;
}
float Screen::dpi() {
  // A fixed value, whatever the screen size.
  return 160.0f;
}
// Without an explicit safe area, the safe area follows the size: 1080 by 1920 gives {0, 0, 1080,
// 1920}.
void Screen::SetSize(int w, int h) {
  S().width = w;
  S().height = h;
  if (!S().safeAreaSet) S().safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
}
// Stays in force across later SetSize calls until Input::Reset.
void Screen::SetSafeArea(Rect area) {
  S().safeArea = area;
  S().safeAreaSet = true;
}

}  // namespace engine
