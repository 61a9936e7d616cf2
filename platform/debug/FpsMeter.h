#pragma once
// The hidden frame-rate meter: a five-finger tap switches it on or off, and while on it
// shows the smoothed frame rate in the top-left corner and lets the analytics overlay
// draw its lines in the same text style. A mouse has one finger, so on the desktop the
// F3 key switches it too.
#include <cstdint>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/Event.h"
#include "engine/Input.h"
#include "platform/debug/ImmediateGui.h"

namespace Tarnwick::EngineDebug {

class FpsMeter final : public SingletonBehaviour<FpsMeter> {
 public:
  static constexpr int GestureTouches = 5;
  static constexpr engine::KeyCode ToggleKey = engine::KeyCode::F3;
  static constexpr float Smoothing = 0.1f;

  engine::Color FontColor = engine::Color::red();

  // Draws str in rect with the meter's text style.
  static void DrawAnalyticsMessage(const engine::Rect& rect, const std::string& str);

  // How many times this frame's touches flip the meter: only with exactly five, each
  // ended touch from the first on, up to the first that has not ended.
  static int GestureFlips(const std::vector<engine::Touch>& touches);
  // The shown whole number: truncated, 0 for no rate, and held at the largest 32-bit
  // integer for a rate beyond it (a zero frame time gives an infinite rate).
  static int32_t ShownValue(float fps);

  bool IsShown() const { return _show; }
  float SmoothedDeltaTime() const { return _deltaTime; }
  static const GuiStyle& Style() { return _guiStyle; }
  const engine::Rect& LabelRect() const { return _rect; }

  // One frame: the gesture, the key, the smoothing and the refit on a new screen height.
  void Tick(const std::vector<engine::Touch>& touches, bool keyPressed, float deltaTime);
  // One drawing pass while shown.
  void OnGui();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  const char* TypeName() const override { return "FpsMeter"; }

 private:
  void Fit(int screenWidth, int screenHeight);

  bool _show = false;
  float _deltaTime = 0;
  static GuiStyle _guiStyle;
  int _screenHeight = 0;
  float _fps = 0;
  engine::Rect _rect;
  engine::Subscription _pass;
};

}  // namespace Tarnwick::EngineDebug
