#pragma once
// A headless application whose device uptime the test sets by hand.
#include <gtest/gtest.h>

#include "engine/Platform.h"
#include "support/TestSupport.h"

namespace timers_test {

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DeviceUptime::SetSourceForTests([this] { return uptime; });
  }
  void TearDown() override { engine::DeviceUptime::SetSourceForTests(nullptr); }

  // Frames are 1/60 s of game time in headless mode; a few spare frames absorb the
  // rounding of the accumulated frame time.
  void StepSeconds(double seconds, int spare = 0) { app.Step(static_cast<int>(seconds * 60) + spare); }

  double uptime = 5000;
  testing_support::HeadlessApp app;
};

}  // namespace timers_test
