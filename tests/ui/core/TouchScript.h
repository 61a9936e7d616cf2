/*
 * Turns world positions into screen pixels, injects them as input and steps the app, so a script
 * reads as a row of gestures. Each gesture call has been through a frame by the time it returns,
 * and its effects can be checked on the next line. The recorder listens to the same controls and
 * keeps their events as one ordered list.
 */
#pragma once
// Drives scripted touches and mouse presses through the real frame loop, and records
// what controls report.
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/Input.h"
#include "support/TestSupport.h"
#include "ui/core/Button.h"

namespace ui_test {

class TouchScript {
 public:
  explicit TouchScript(testing_support::HeadlessApp& app) : app_(app) {}
  void Begin(float x, float y, int finger = 0) { Send(finger, engine::TouchPhase::Began, x, y); }
  void Move(float x, float y, int finger = 0) { Send(finger, engine::TouchPhase::Moved, x, y); }
  void End(float x, float y, int finger = 0) { Send(finger, engine::TouchPhase::Ended, x, y); }
  void Cancel(float x, float y, int finger = 0) { Send(finger, engine::TouchPhase::Canceled, x, y); }
  void MouseDown(float x, float y) { Mouse(true, x, y); }
  void MouseUp(float x, float y) { Mouse(false, x, y); }
  void MouseMove(float x, float y) {
    engine::Input::InjectMouseMove(ScreenOf(x, y));
    app_.Step();
  }
  // Takes two frames, press and release, at one point; the control sees them as separate steps.
  void Tap(float x, float y) {
    Begin(x, y);
    End(x, y);
  }
  void Step(int frames = 1) { app_.Step(frames); }

 private:
  // Different finger numbers allow overlapping touches, still one event to a frame.
  void Send(int finger, engine::TouchPhase phase, float x, float y) {
    engine::Input::InjectTouch(finger, phase, ScreenOf(x, y));
    app_.Step();
  }
  void Mouse(bool down, float x, float y) {
    engine::Input::InjectMouseButton(0, down, ScreenOf(x, y));
    app_.Step();
  }
  // Held by reference: the app has to outlive the script.
  testing_support::HeadlessApp& app_;
};

// Every event of a control, and of a button its clicks, as words in order.
class Recorder {
 public:
  void Watch(Tarnwick::UI::Core::Control* c, const std::string& name) {
    // The handlers keep a pointer to this recorder, so it must not move or die while a watched
    // control can still raise events.
    c->Down.Add([this, name] { log.push_back(name + " Down"); });
    c->Up.Add([this, name] { log.push_back(name + " Up"); });
    c->Release.Add([this, name] { log.push_back(name + " Release"); });
    c->Cancel.Add([this, name] { log.push_back(name + " Cancel"); });
    if (auto* b = dynamic_cast<Tarnwick::UI::Button*>(c))
      b->Click.Add([this, name] { log.push_back(name + " Click"); });
  }
  std::vector<std::string> log;
};

using Words = std::vector<std::string>;

}  // namespace ui_test
