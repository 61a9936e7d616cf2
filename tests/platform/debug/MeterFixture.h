#pragma once
// A headless game with the frame-rate meter and its drawing layer.
#include <gtest/gtest.h>

#include <iostream>

#include "engine/Input.h"
#include "engine/render/RenderSystem.h"
#include "platform/debug/AnalyticsDebug.h"
#include "platform/debug/FpsMeter.h"
#include "platform/debug/ImmediateGui.h"
#include "support/TestSupport.h"

namespace meter_test {

using Tarnwick::EngineDebug::FpsMeter;
using Tarnwick::EngineDebug::ImmediateGui;

class MeterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RenderSystem::Install();
    engine::Screen::SetSize(960, 540);
    AnalyticsDebug::Data.clear();
    meter = FpsMeter::MInstance();
    ASSERT_NE(meter, nullptr);
    app.Step();  // the meter's start
  }
  void TearDown() override {
    AnalyticsDebug::Data.clear();
    if (HasFailure())
      for (const auto& e : log.entries()) std::cerr << "  log: " << e.message << "\n";
  }
  // Touches as the input reports them in one frame: 'e' ended, 'm' moved, 's' stationary.
  static std::vector<engine::Touch> Touches(const std::string& phases) {
    std::vector<engine::Touch> touches;
    for (char c : phases) {
      engine::Touch t;
      t.fingerId = static_cast<int>(touches.size());
      t.phase = c == 'e' ? engine::TouchPhase::Ended
                         : (c == 'm' ? engine::TouchPhase::Moved : engine::TouchPhase::Stationary);
      touches.push_back(t);
    }
    return touches;
  }
  void TurnOn() {
    if (!meter->IsShown()) meter->Tick({}, true, 1.0f / 60);
    ASSERT_TRUE(meter->IsShown());
  }

  testing_support::HeadlessApp app;
  testing_support::LogCapture log;
  FpsMeter* meter = nullptr;
};

}  // namespace meter_test
