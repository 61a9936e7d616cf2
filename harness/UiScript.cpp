/*
 * Turns a line-based script into commands and plays them against the live game, with injected
 * touches and keys as input and the state of the open views as the check. Parse rejects a bad
 * script as a whole, so a Runner gets commands whose arguments already have the right count and
 * form. The caller then alternates Runner::Advance and Application::Step: Advance injects or
 * checks what is due, Step lets the game react, and the next Advance sees the result. Progress
 * lives in the index of the current command, its phase and its start time, while a loaded input
 * track runs on its own frame counter beside them. View events are printed between commands as the
 * game raises them, so a Runner has to be destroyed to stop listening.
 */
#include "harness/UiScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/render/RenderSystem.h"
#include "ui/core/CameraManager.h"
#include "ui/core/Control.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"

namespace UiScript {

using Tarnwick::UI::BaseMessageBox;
using Tarnwick::UI::BasePage;
using Tarnwick::UI::BasePopup;
using Tarnwick::UI::Type;
using Tarnwick::UI::View;

namespace {

// The touch's finger: the first, as a phone reports one finger.
constexpr int kFinger = 0;

// Splits on any whitespace, which also drops the '\r' of a CRLF line. There is no quoting, so an
// object path or file name containing a space becomes two words and fails the argument count.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Game seconds: a finite number, not negative.
bool ParseSeconds(const std::string& text, double& out) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The empty check is needed because strtod on "" stops at the terminator and returns 0, which
  // would pass as a number. Trailing text such as "5s" leaves end on the 's' and is refused;
  // strtod also reads "inf" and "nan", so those need the isfinite test. On failure out keeps its
  // old value.
  if (text.empty() || *end != '\0' || !std::isfinite(v) || v < 0) return false;
  out = v;
  return true;
}

// Screen pixels: a finite number, either sign.
bool ParsePixels(const std::string& text, float& out) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The 1e5 bound applies to both signs and keeps the narrowing to float below well within range:
  // "-250.5" passes, "200000" does not.
  if (text.empty() || *end != '\0' || !std::isfinite(v) || std::fabs(v) > 1e5) return false;
  out = static_cast<float>(v);
  return true;
}

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

std::string Clock(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}

// Only Open and Close are ever written; a view animating open still reads Close.
const char* StateName(ViewState state) {
  return state == ViewState::Open ? "open" : "closed";
}

// The live view of a type name, preferring an open one (a name may be loaded twice).
View* FindView(const std::string& typeName) {
  // An open view returns at once; otherwise the first match in any other state is kept as the
  // fallback. Null means no view of that name was found. The name must match exactly, including
  // case.
  View* found = nullptr;
  for (View* v : engine::FindObjectsOfType<View>(true)) {
    if (Type::Of(*v).Name() != typeName) continue;
    if (v->State == ViewState::Open) return v;
    if (!found) found = v;
  }
  return found;
}

// The popup, page and message box lists hold types rather than instances, so the state is looked
// up by name. Two entries of one type therefore print the same state.
std::string Named(const Type& type) {
  View* v = FindView(type.Name());
  return type.Name() + (v ? std::string("(") + StateName(v->State) + ")" : "(not loaded)");
}

std::string NamedView(View* v) {
  return Type::Of(*v).Name() + "(" + StateName(v->State) + ")";
}

}  // namespace

bool Parse(const std::string& text, std::vector<Command>& commands, std::string& error) {
  // After a failure the list still holds the commands parsed before the bad line, so callers must
  // go by the return value.
  commands.clear();
  std::istringstream in(text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    std::string line = raw;
    // Cuts from the first '#' wherever it stands, even inside a word: "shot a#1.png" is read as
    // "shot a" and then refused for its ending.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    Command c;
    c.line = number;
    // Keeps the line with its comment, since messages should show what the author of the script
    // wrote. It has to be set before fail can be called, because fail puts it into the error.
    c.text = Trim(raw);
    auto fail = [&](const std::string& what) {
      error = "line " + std::to_string(number) + ": " + what + ": " + c.text;
      return false;
    };
    const std::string& verb = w[0];
    const size_t args = w.size() - 1;
    if (verb == "await" || verb == "expect") {
      const size_t wanted = verb == "await" ? 1 : 2;
      // await takes the view alone and gets its limit from kAwaitLimit; expect brings its own
      // limit as the second argument.
      if (args != wanted)
        return fail(verb == "await" ? "await needs a view's type name" : "expect needs a view and seconds");
      c.verb = verb == "await" ? Verb::Await : Verb::Expect;
      c.arg = w[1];
      if (verb == "expect" && !ParseSeconds(w[2], c.seconds))
        return fail("expect needs seconds (a number, 0 or more), not '" + w[2] + "'");
    } else if (verb == "tap") {
      if (args != 1) return fail("tap needs one object path");
      c.verb = Verb::Tap;
      c.arg = w[1];
    } else if (verb == "drag" || verb == "swipe") {
      if (args != 4) return fail(verb + " needs an object path, DX, DY and seconds");
      c.verb = Verb::Drag;
      c.arg = w[1];
      if (!ParsePixels(w[2], c.move.x) || !ParsePixels(w[3], c.move.y))
        return fail(verb + " needs DX and DY in pixels (numbers), not '" + w[2] + " " + w[3] + "'");
      if (!ParseSeconds(w[4], c.seconds))
        return fail(verb + " needs seconds (a number, 0 or more), not '" + w[4] + "'");
    } else if (verb == "wait") {
      if (args != 1) return fail("wait needs seconds");
      c.verb = Verb::Wait;
      if (!ParseSeconds(w[1], c.seconds))
        return fail("wait needs seconds (a number, 0 or more), not '" + w[1] + "'");
    } else if (verb == "track") {
      if (args != 1) return fail("track needs one input track file");
      c.verb = Verb::Track;
      c.arg = w[1];
      // The track is loaded here just to check it and then dropped, so a missing or malformed
      // track is reported before the game runs. The runner loads the file again when it reaches
      // the command.
      InputTrack check;
      std::string why;
      if (!check.LoadFile(c.arg, why)) return fail(why);
    } else if (verb == "shot") {
      if (args != 1) return fail("shot needs one file path");
      c.verb = Verb::Shot;
      c.arg = w[1];
      const std::string ext = std::filesystem::path(c.arg).extension().string();
      // Only these two spellings are accepted; ".Png" is refused.
      if (ext != ".png" && ext != ".PNG") return fail("shot writes a PNG: its file must end in .png");
    } else if (verb == "back" || verb == "press" || verb == "release" || verb == "quit") {
      if (args != 0) return fail(verb + " takes nothing after it");
      c.verb = verb == "back"      ? Verb::Back
               : verb == "press"   ? Verb::Press
               : verb == "release" ? Verb::Release
                                   : Verb::Quit;
    } else {
      return fail("unknown command '" + verb + "'");
    }
    commands.push_back(std::move(c));
  }
  return true;
}

bool TakesShots(const std::vector<Command>& commands) {
  for (const Command& c : commands)
    if (c.verb == Verb::Shot) return true;
  return false;
}

bool IsViewOpen(const std::string& typeName) {
  // A view that isn't loaded counts as not open rather than as an error, so an await can start
  // before its view exists.
  View* v = FindView(typeName);
  return v && v->State == ViewState::Open;
}

// Gives three lines, with "(none)" for an empty list, for example "popups: LanguagePopup(open)".
// Fail prints them so that a failed script shows which views were up at that moment.
std::string DescribeViewStacks() {
  std::string pages;
  auto add = [](std::string& list, const std::string& item) { list += (list.empty() ? "" : " ") + item; };
  // The system pages sit under the stack of ordinary pages.
  if (BasePage* loading = BasePage::BaseLoadingPage()) add(pages, NamedView(loading));
  if (BasePage* main = BasePage::BaseMainPage()) add(pages, NamedView(main));
  for (const Type& t : BasePage::Stack()) add(pages, Named(t));
  std::string popups;
  for (const Type& t : BasePopup::Stack()) add(popups, Named(t));
  // Queued popups are marked as queued without a state lookup, which could find another popup of
  // the same type and report its state instead.
  for (const auto& queued : BasePopup::Queue()) add(popups, queued.Type.Name() + "(queued)");
  std::string boxes;
  for (const auto& queued : BaseMessageBox::Queue()) add(boxes, Named(queued.Type));
  auto orNone = [](const std::string& s) { return s.empty() ? std::string("(none)") : s; };
  return "pages: " + orNone(pages) + "\npopups: " + orNone(popups) + "\nmessage boxes: " + orNone(boxes) +
         "\n";
}

bool ControlScreenPosition(const std::string& path, engine::Vector2& position, std::string& error) {
  engine::GameObject* object = engine::GameObject::Find(path);
  if (!object) {
    error = "no active object at " + path;
    return false;
  }
  if (!object->GetComponent<Tarnwick::UI::Core::Control>()) {
    error = path + " is not a control";
    return false;
  }
  engine::Camera* camera = Tarnwick::UI::CameraManager::GetCamera(object, false);
  if (!camera) {
    error = "no UI camera draws " + path + " (layer " + std::to_string(object->layer()) + ")";
    return false;
  }
  // The touch point is the projection of the object's own transform position, so it follows the
  // pivot, not the centre of what is drawn.
  const engine::Vector3 p = camera->WorldToScreenPoint(object->transform()->position());
  const int width = engine::Screen::width(), height = engine::Screen::height();
  // Written as a negated range so that a NaN coordinate is refused too. The upper bounds are
  // exclusive: on a 960 pixel wide screen x = 959.5 is accepted and x = 960 is off.
  if (!(p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(width) && p.y < static_cast<float>(height))) {
    char where[96];
    std::snprintf(where, sizeof where, " is off the screen, at (%.0f, %.0f) of %dx%d", p.x, p.y, width,
                  height);
    error = path + where;
    return false;
  }
  position = {p.x, p.y};
  return true;
}

// --- the runner ----------------------------------------------------------------------

Runner::Runner(std::vector<Command> commands, std::function<void(const std::string&)> print)
    : _commands(std::move(commands)), _print(std::move(print)) {
  // Subscribes to one event and stores the matching removal. The parameter is generic so that one
  // lambda serves the page, popup and message box events. The handler captures this, which ties
  // each subscription to the runner's lifetime and is why the class can't be copied.
  auto watch = [this](auto& event, const char* kind, const char* what) {
    engine::Subscription s = event.Add([this, kind, what](View* v) {
      _print(Clock(Now()) + " " + what + " " + kind + " " + Type::Of(*v).Name());
    });
    _unsubscribe.push_back([&event, s] { event.Remove(s); });
  };
  // The views' own events, so the lines follow the game's completions as they happen.
  watch(BasePage::OpenComplete, "page", "open");
  watch(BasePage::CloseComplete, "page", "close");
  watch(BasePopup::OpenComplete, "popup", "open");
  watch(BasePopup::CloseComplete, "popup", "close");
  watch(BaseMessageBox::OpenComplete, "message box", "open");
  watch(BaseMessageBox::CloseComplete, "message box", "close");
}

Runner::~Runner() {
  // The events are static and outlive the runner; a handler left behind would call into a
  // destroyed object at the next view to open or close.
  for (auto& unsubscribe : _unsubscribe) unsubscribe();
}

double Runner::Now() const {
  // Unscaled: a paused game (time scale 0) must not stop the script's clock.
  return engine::Time::unscaledTime();
}

void Runner::Next() {
  ++_next;
  // Phase 0 makes Advance record a new start time, so every command measures its seconds from its
  // own first frame.
  _phase = 0;
}

void Runner::Finish(int code) {
  _done = true;
  _exitCode = code;
}

void Runner::Fail(const std::string& why) {
  // The first ending stands: a later call can't turn a passed run into a failed one or print a
  // second failure.
  if (_done) return;
  std::string where;
  // The index can already be past the end, when the last command has issued its input and the game
  // quits or the frame limit runs out before the next Advance. The message then names no line.
  if (_next < _commands.size())
    where = "line " + std::to_string(_commands[_next].line) + " (" + _commands[_next].text + "): ";
  _print(Clock(Now()) + " FAILED " + where + why);
  std::istringstream stacks(DescribeViewStacks());
  for (std::string line; std::getline(stacks, line);) _print("  " + line);
  Finish(kFailed);
}

bool Runner::Advance() {
  // The track plays under whatever command runs; injected keys land in the next frame.
  if (!_done) {
    const auto& events = _track.events();
    // Relies on the events being in frame order, as it stops at the first one still to come.
    // Events sharing a frame all go out together.
    while (_trackNext < events.size() && events[_trackNext].frame <= _trackFrame)
      engine::Input::InjectKey(engine::KeyCode::Space, events[_trackNext++].down);
    ++_trackFrame;
  }
  while (!_done) {
    if (_next >= _commands.size()) {
      Finish(kPassed);
      break;
    }
    const Command& c = _commands[_next];
    const double now = Now();
    // Refreshed until the command leaves phase 0. A command that waits must set the phase to 1, or
    // its start would move along with the clock and the time would never run out.
    if (_phase == 0) _started = now;
    switch (c.verb) {
      case Verb::Await:
      case Verb::Expect: {
        // Checked before the limit, so a view that opens on the very frame the time runs out still
        // passes, and "expect VIEW 0" passes if the view is open already. Success goes straight on
        // to the next command without using up a frame.
        if (IsViewOpen(c.arg)) {
          Next();
          continue;
        }
        const double limit = c.verb == Verb::Await ? kAwaitLimit : c.seconds;
        if (now - _started + 1e-9 >= limit) {
          Fail(c.arg + " is not open after " + Clock(now - _started) + " s");
          return false;
        }
        _phase = 1;
        return true;
      }
      case Verb::Wait:
        // The small tolerance keeps a rounding error in the subtraction from costing an extra
        // frame. "wait 0.5" begun at 12.000 ends on the first frame at or after 12.500, and "wait
        // 0" ends at once.
        if (now - _started + 1e-9 >= c.seconds) {
          Next();
          continue;
        }
        _phase = 1;
        return true;
      case Verb::Tap:
        if (_phase == 0) {
          std::string error;
          if (!ControlScreenPosition(c.arg, _touch, error)) {
            Fail("can't tap: " + error);
            return false;
          }
          engine::Input::InjectTouch(kFinger, engine::TouchPhase::Began, _touch);
          _phase = 1;
        } else {
          // Lifts at the stored position without looking the control up again, so the tap
          // completes even if the control moved or went away after the touch began.
          engine::Input::InjectTouch(kFinger, engine::TouchPhase::Ended, _touch);
          Next();
        }
        return true;
      case Verb::Drag: {
        if (_phase == 0) {
          std::string error;
          if (!ControlScreenPosition(c.arg, _touchFrom, error)) {
            Fail("can't drag: " + error);
            return false;
          }
          _touch = _touchFrom;
          engine::Input::InjectTouch(kFinger, engine::TouchPhase::Began, _touch);
          _phase = 1;
          return true;
        }
        // Moved every frame along the line, so the control sees a steady swipe; the last
        // move reaches the end before the finger lifts there.
        const double t = c.seconds > 0 ? std::min(1.0, (now - _started) / c.seconds) : 1.0;
        if (_phase == 1) {
          // Computed from the start point rather than added up, so uneven frames don't drift. With
          // DX 200 over 0.5 s, 0.1 s in gives t = 0.2 and an offset of 40 pixels. With 0 seconds
          // the whole distance is covered in one move, and down, move and up still take a frame
          // each.
          _touch = {_touchFrom.x + c.move.x * static_cast<float>(t),
                    _touchFrom.y + c.move.y * static_cast<float>(t)};
          engine::Input::InjectTouch(kFinger, engine::TouchPhase::Moved, _touch);
          if (t >= 1.0 - 1e-9) _phase = 2;
          return true;
        }
        engine::Input::InjectTouch(kFinger, engine::TouchPhase::Ended, _touch);
        Next();
        return true;
      }
      case Verb::Back:
        if (_phase == 0) {
          engine::Input::InjectKey(engine::KeyCode::Escape, true);
          _phase = 1;
        } else {
          engine::Input::InjectKey(engine::KeyCode::Escape, false);
          Next();
        }
        return true;
      case Verb::Press:
      case Verb::Release:
        // The runner's input: the jump key, as the level harness plays its tracks.
        engine::Input::InjectKey(engine::KeyCode::Space, c.verb == Verb::Press);
        // Returning true lets a frame run before the next command, so a press followed directly by
        // a release is held for one frame instead of both landing together.
        Next();
        return true;
      case Verb::Track: {
        std::string error;
        if (!_track.LoadFile(c.arg, error)) {
          Fail(error);
          return false;
        }
        // Rewinds the track's counters. Injection happens at the top of Advance, so events at
        // frame 0 go out on the next call, while the commands after this one already start in this
        // call.
        _trackNext = 0;
        _trackFrame = 0;
        Next();
        continue;
      }
      case Verb::Shot: {
        std::error_code ec;
        const std::filesystem::path file(c.arg);
        // A bare file name has an empty parent, which create_directories would report as an error.
        // The error code is tested instead of the return value, which is also false when the
        // directory already exists.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        if (ec || !engine::RenderSystem::Screenshot(c.arg)) {
          Fail("could not write the screenshot " + c.arg);
          return false;
        }
        _print(Clock(now) + " shot " + c.arg);
        Next();
        continue;
      }
      case Verb::Quit:
        Finish(kPassed);
        // Leaves just the switch; the loop ends because Finish has set the done flag.
        break;
    }
  }
  return false;
}

// --- whole runs ----------------------------------------------------------------------

Result Run(const std::string& text, int64_t maxFrames) {
  Result result;
  std::vector<Command> commands;
  std::string error;
  if (!Parse(text, commands, error)) {
    result.code = kBadScript;
    result.output = error + "\n";
    return result;
  }
  // The callback writes into result, which is declared before the runner and so outlives it.
  Runner runner(std::move(commands), [&result](const std::string& line) { result.output += line + "\n"; });
  for (int64_t frame = 0; runner.Advance(); ++frame) {
    // Tested after Advance, so a script that ends right after the last allowed frame still passes.
    // With maxFrames 0, commands that need no frame can still complete, and anything that asks for
    // one fails.
    if (frame >= maxFrames) {
      runner.Fail("still running after " + std::to_string(maxFrames) + " frames");
      break;
    }
    if (!engine::Application::Step()) {
      runner.Fail("the game quit before the script ended");
      break;
    }
  }
  result.code = runner.ExitCode();
  return result;
}

int RunFromCommandLine(engine::AppConfig config, const std::string& scriptPath) {
  // Binary mode leaves line endings as they are; the parser treats '\r' as whitespace.
  std::ifstream in(scriptPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "rhythm-runner: can't read the UI script %s\n", scriptPath.c_str());
    return kBadScript;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<Command> commands;
  std::string error;
  if (!Parse(text.str(), commands, error)) {
    std::fprintf(stderr, "rhythm-runner: %s %s\n", scriptPath.c_str(), error.c_str());
    return kBadScript;
  }
  // Must be worked out before the commands are moved into the runner below, because shutdown still
  // needs the answer.
  const bool shots = TakesShots(commands);
  config.headless = true;
  // The offscreen device must exist before the first frame draws.
  if (shots) engine::RenderSystem::SetDrawing(true);
  if (!engine::Application::Init(config)) {
    std::fprintf(stderr, "rhythm-runner: the application did not start\n");
    return kBadScript;
  }
  // The application is already running here, so this failure has to shut it down before returning,
  // unlike the earlier ones.
  if (shots && !engine::RenderSystem::UseOffscreenGL(config.width, config.height)) {
    std::fprintf(stderr, "rhythm-runner: screenshots need OpenGL, and there is none\n");
    engine::Application::Shutdown();
    return kBadScript;
  }
  int code = kPassed;
  {
    // The inner block destroys the runner, and with it the view subscriptions, before the
    // application shuts down.
    Runner runner(std::move(commands), [](const std::string& line) {
      std::fputs((line + "\n").c_str(), stdout);
      // Flushed per line so that output piped to a file or another program appears as it happens
      // and isn't lost if the game crashes.
      std::fflush(stdout);
    });
    while (runner.Advance()) {
      if (!engine::Application::Step()) {
        runner.Fail("the game quit before the script ended");
        break;
      }
    }
    code = runner.ExitCode();
  }
  // Matches the offscreen setup above, so it runs only when there were shots, and before the
  // application goes down.
  if (shots) engine::RenderSystem::Shutdown();
  engine::Application::Shutdown();
  return code;
}

}  // namespace UiScript
