#include <gtest/gtest.h>

#include <cmath>

#include "engine/src/core/Window.h"

namespace {

using engine::WindowRect;

struct PlacementCase {
  const char* display;
  WindowRect usable;
  WindowRect expected;
};

// Each window must be 16:9, inside the usable area with room above it for the title bar,
// and centred; a laptop's 1366x768 once opened the old portrait window off the top.
TEST(WindowPlacement, LandscapeFittedAndCentredInTheUsableArea) {
  const PlacementCase cases[] = {
      {"1366x768 laptop, 40-point task bar", {0, 0, 1366, 728}, {100, 36, 1166, 655}},
      {"1920x1080, task bar on top", {0, 32, 1920, 1048}, {121, 84, 1678, 943}},
      {"4:3 1024x768", {0, 0, 1024, 768}, {38, 117, 948, 533}},
      {"portrait 1080x1920", {0, 0, 1080, 1920}, {54, 687, 972, 546}},
      {"21:9 2560x1080 right of another display", {1920, 0, 2560, 1080}, {2336, 54, 1728, 972}},
  };
  for (const auto& c : cases) {
    const WindowRect r = engine::ChooseWindowRect(c.usable);
    EXPECT_EQ(r, c.expected) << c.display << ": got " << r.x << "," << r.y << " " << r.width << "x"
                             << r.height;
    EXPECT_NEAR(static_cast<double>(r.width) / r.height, 16.0 / 9.0, 0.01) << c.display;
    EXPECT_GE(r.y - c.usable.y, 32) << c.display;
    EXPECT_LE(r.x + r.width, c.usable.x + c.usable.width - 32) << c.display;
    EXPECT_LE(r.y + r.height, c.usable.y + c.usable.height - 32) << c.display;
    EXPECT_LE(std::abs((r.x - c.usable.x) - (c.usable.x + c.usable.width - r.x - r.width)), 1) << c.display;
  }
}

TEST(WindowPlacement, TinyOrUnknownAreas) {
  EXPECT_EQ(engine::ChooseWindowRect({100, 50, 400, 300}), (WindowRect{100, 50, 480, 270}));
  EXPECT_EQ(engine::ChooseWindowRect({0, 0, 0, 0}), (WindowRect{0, 0, 1280, 720}));
}

TEST(WindowDriver, HiddenDriversCountOnlyWhenNobodyAskedForThem) {
  struct Case {
    const char* driver;
    const char* requested;
    bool refused;
  };
  const Case cases[] = {
      {"offscreen", nullptr, true},  // no display: SDL fell back
      {"dummy", "", true},
      {"offscreen", "offscreen", false},  // the tests and the screenshot runs ask for it
      {"offscreen", "x11,OFFSCREEN", false},
      {"dummy", "x11,offscreen", true},
      {"x11", nullptr, false},
      {"wayland", "offscreen", false},
      {nullptr, nullptr, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::IsUnrequestedHiddenDriver(c.driver, c.requested), c.refused)
        << (c.driver ? c.driver : "null") << " / " << (c.requested ? c.requested : "null");
}

}  // namespace
