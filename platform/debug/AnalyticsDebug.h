#pragma once
// An on-screen list of recently sent analytics events, for testing: each entry shows
// its event name and parameters for a few seconds, then goes. The frame-rate meter draws
// it with its own overlay. Nothing in the game adds entries, so it normally draws nothing.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/debug/ImmediateGui.h"

class AnalyticsDebugData {
 public:
  // Key and the value's text, in the order they were added.
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  AnalyticsDebugData() = default;
  AnalyticsDebugData(std::string eventName, std::optional<Parameters> params, float showTime)
      : EventName(std::move(eventName)), Params(std::move(params)), ShowTime(showTime) {}

  std::string EventName;
  std::optional<Parameters> Params;
  float ShowTime = 0;  // seconds left on screen
};

class AnalyticsDebug {
 public:
  static constexpr float DefaultShowTime = 3.0f;
  static constexpr float LineStep = 30.0f;  // pixels between entries

  // Oldest first.
  static std::vector<AnalyticsDebugData> Data;
  static Tarnwick::EngineDebug::GuiStyle Style;

  // Adds an entry and logs it.
  static void SetAnalyticsDebugData(AnalyticsDebugData value);
  // Draws the entries through the frame-rate meter; the first call starts the countdown.
  static void Draw();
  // One frame's countdown: entries whose time is up are removed.
  static void FrameUpdate(float deltaTime);

 private:
  static bool _subscribed;
};
