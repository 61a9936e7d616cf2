/*
 * Measures a smoothed frame time and shows it as a frame rate while switched on. Update gathers
 * the input for Tick, which handles the toggles and the smoothing; the drawing happens later, when
 * the ImmediateGui pass raised in its late update calls OnGui. The analytics overlay is drawn from
 * there as well, because labels outside a pass are dropped.
 */
#include "platform/debug/FpsMeter.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/Application.h"
#include "engine/Time.h"
#include "platform/debug/AnalyticsDebug.h"

namespace Tarnwick::EngineDebug {

GuiStyle FpsMeter::_guiStyle;

void RegisterFpsMeter() {
  // The meter lives for the whole process, from the first scene on.
  engine::Application::AddLoadHook(engine::LoadHookTime::AfterSceneLoad, [] { FpsMeter::MInstance(); });
}

void FpsMeter::DrawAnalyticsMessage(const engine::Rect& rect, const std::string& str) {
  ImmediateGui::Label(rect, str, _guiStyle);
}

int FpsMeter::GestureFlips(const std::vector<engine::Touch>& touches) {
  if (touches.size() != GestureTouches) return 0;
  int flips = 0;
  for (const engine::Touch& touch : touches) {
    if (touch.phase != engine::TouchPhase::Ended) break;
    ++flips;
  }
  return flips;
}

int32_t FpsMeter::ShownValue(float fps) {
  // A float outside int's range (infinity included) has no defined conversion.
  constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
  // Written as a negated test so that NaN, which fails every comparison, also gives 0.
  if (!(fps > 0)) return 0;
  if (fps >= kMax) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(fps);
}

void FpsMeter::Awake() {
  _guiStyle.alignment = UI::TextAnchor::UpperLeft;
  _guiStyle.fontSize = engine::Screen::height() * 3 / 100;
  _guiStyle.textColor = FontColor;
  _pass = ImmediateGui::Pass.Add([this] { OnGui(); });
}

void FpsMeter::Start() {
  _guiStyle.textColor = FontColor;
  Fit(engine::Screen::width(), engine::Screen::height());
}

void FpsMeter::OnDestroy() {
  // The pass handler captures this, so it must not outlive the meter.
  ImmediateGui::Pass.Remove(_pass);
}

void FpsMeter::Fit(int screenWidth, int screenHeight) {
  _screenHeight = screenHeight;
  _guiStyle.fontSize = screenHeight * 3 / 100;
  _rect = engine::Rect(10, 10, static_cast<float>(screenWidth), static_cast<float>(screenHeight) * 2 / 100);
}

void FpsMeter::Update() {
  std::vector<engine::Touch> touches;
  const int count = engine::Input::touchCount();
  touches.reserve(count);
  for (int i = 0; i < count; ++i) touches.push_back(engine::Input::GetTouch(i));
  Tick(touches, engine::Input::GetKeyDown(ToggleKey), engine::Time::unscaledDeltaTime());
}

void FpsMeter::Tick(const std::vector<engine::Touch>& touches, bool keyPressed, float deltaTime) {
  // Only an odd number of flips changes anything: five ended touches toggle the meter, while two
  // ended ones before a third still held cancel out.
  if (GestureFlips(touches) % 2 == 1) _show = !_show;
  if (keyPressed) _show = !_show;
  if (!_show) return;
  // The drawing layer (and its camera) comes with the first showing, not with the game.
  ImmediateGui::MInstance();
  // Moves a tenth of the way to the new frame time: from 0.020 s, a 0.030 s frame gives 0.021 s,
  // shown as 47. While the meter is hidden the average stands still.
  _deltaTime += (deltaTime - _deltaTime) * Smoothing;
  if (engine::Screen::height() != _screenHeight) Fit(engine::Screen::width(), engine::Screen::height());
}

void FpsMeter::OnGui() {
  if (!_show) return;
  _fps = 1.0f / _deltaTime;
  ImmediateGui::Label(_rect, std::to_string(ShownValue(_fps)), _guiStyle);
  AnalyticsDebug::Draw();
}

}  // namespace Tarnwick::EngineDebug
