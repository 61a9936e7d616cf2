/*
 * Keeps a shared list of event entries, draws them as text lines and drops each one when its time
 * runs out. Draw subscribes FrameUpdate on its first call, so entries added before that keep their
 * full time until then.
 */
#include "platform/debug/AnalyticsDebug.h"

#include "core/ApplicationObserver.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "platform/debug/FpsMeter.h"

std::vector<AnalyticsDebugData> AnalyticsDebug::Data;
Tarnwick::EngineDebug::GuiStyle AnalyticsDebug::Style;
bool AnalyticsDebug::_subscribed = false;

void AnalyticsDebug::SetAnalyticsDebugData(AnalyticsDebugData value) {
  std::string text = value.EventName + ": ";
  if (value.Params)
    for (const auto& [key, param] : *value.Params) text += key + ": " + param + "; ";
  Data.push_back(std::move(value));
  engine::Log::Info("[AnalyticsCustomEvent] " + text);
}

void AnalyticsDebug::FrameUpdate(float deltaTime) {
  // Runs backwards, so an erase shifts only entries already counted down; a forward loop would
  // skip the one that slides into the gap.
  for (size_t i = Data.size(); i-- > 0;) {
    Data[i].ShowTime -= deltaTime;
    if (Data[i].ShowTime <= 0) Data.erase(Data.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void AnalyticsDebug::Draw() {
  if (!_subscribed) {
    _subscribed = true;
    Tarnwick::ApplicationObserver::FrameUpdate.Add(&AnalyticsDebug::FrameUpdate);
    Tarnwick::ApplicationObserver::Instance();
  }
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  for (size_t i = 0; i < Data.size(); ++i) {
    const AnalyticsDebugData& entry = Data[i];
    std::string text = entry.EventName + " ";
    if (entry.Params)
      for (const auto& [key, param] : *entry.Params) text += key + ": " + param + " ";
    // Later entries stand higher: on a screen 1080 pixels high, entry 2 is at 1080 - 2 * 30 =
    // 1020.
    const engine::Rect rect(10, height - LineStep * static_cast<float>(i), width, height * 2 / 100);
    Tarnwick::EngineDebug::FpsMeter::DrawAnalyticsMessage(rect, text);
  }
}
