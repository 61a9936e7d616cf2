// The frame-rate meter's switch, smoothing, shown number and refit, and the analytics
// overlay it draws.
#include <cmath>
#include <limits>

#include "MeterFixture.h"

namespace {

using meter_test::MeterTest;
using Tarnwick::EngineDebug::FpsMeter;
using Tarnwick::EngineDebug::ImmediateGui;

// One letter per touch, read by the fixture's Touches: e ended, m moved, s stationary. The length
// of the string is the number of touches.
struct GestureCase {
  const char* phases;
  bool shown;  // after one frame, starting hidden
};
// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in its
// output.
void PrintTo(const GestureCase& c, std::ostream* os) {
  *os << '"' << c.phases << '"';
}

// MeterTest already derives from Test, so the parameter comes in through WithParamInterface.
// TestWithParam would add a second Test base.
class GestureTest : public MeterTest, public ::testing::WithParamInterface<GestureCase> {};

// Each ended touch from the first flips the meter, up to the first that has not ended,
// and only with exactly five touches.
TEST_P(GestureTest, FiveTouchesFlipTheMeterOncePerLeadingEndedTouch) {
  // The key argument is false, so only the touches can flip the meter.
  meter->Tick(Touches(GetParam().phases), false, 1.0f / 60);
  EXPECT_EQ(meter->IsShown(), GetParam().shown);
}

// The meter starts hidden, so an odd number of flips leaves it shown. In "esesm" the first touch
// flips and the second stops the scan; counting the third as well would make two flips and hide it
// again. A lone "e" would show the meter if the number of touches were not checked.
INSTANTIATE_TEST_SUITE_P(Touches, GestureTest,
                         ::testing::Values(GestureCase{"eeeee", true},   // five flips
                                           GestureCase{"emmmm", true},   // the first only
                                           GestureCase{"eemmm", false},  // two flips
                                           GestureCase{"eeeem", false},  // four flips
                                           GestureCase{"meeee", false},  // the scan stops at once
                                           GestureCase{"esesm", true},   // stops at the second
                                           GestureCase{"eeee", false}, GestureCase{"eeeeee", false},
                                           GestureCase{"e", false}));

// Goes through the engine's input and whole frames instead of calling Tick directly. The frame
// with five new touches flips nothing, and the one with five ended touches flips five times, which
// ends shown.
TEST_F(MeterTest, FiveRealFingersLiftedTogetherSwitchItOnAndTheKeySwitchesItBack) {
  for (int f = 0; f < 5; ++f)
    engine::Input::InjectTouch(f, engine::TouchPhase::Began, {100.0f + f * 40, 200});
  app.Step();
  for (int f = 0; f < 5; ++f)
    engine::Input::InjectTouch(f, engine::TouchPhase::Ended, {100.0f + f * 40, 200});
  app.Step();
  EXPECT_TRUE(meter->IsShown());
  // Three is an odd number of frames: if the ended touches were still reported, each frame would
  // flip five times and the meter would end hidden.
  app.Step(3);
  EXPECT_TRUE(meter->IsShown()) << "lifted fingers are gone the next frame";

  // A mouse has one finger: on the desktop the key does it.
  engine::Input::InjectKey(FpsMeter::ToggleKey, true);
  app.Step();
  // The release gets a frame of its own. If it flipped the meter as the press does, the two would
  // cancel and the meter would still be shown.
  engine::Input::InjectKey(FpsMeter::ToggleKey, false);
  app.Step();
  EXPECT_FALSE(meter->IsShown());
}

TEST_F(MeterTest, TheAverageMovesATenthOfTheWayAndOnlyWhileShown) {
  for (int i = 0; i < 50; ++i) meter->Tick({}, false, 0.5f);
  EXPECT_EQ(meter->SmoothedDeltaTime(), 0) << "nothing computed while hidden";
  meter->Tick({}, true, 0.5f);
  // The tick that switches the meter on already averages: 0 + (0.5 - 0) / 10 = 0.05. The next
  // gives 0.05 + (0.5 - 0.05) / 10 = 0.095.
  EXPECT_FLOAT_EQ(meter->SmoothedDeltaTime(), 0.05f);
  meter->Tick({}, false, 0.5f);
  EXPECT_FLOAT_EQ(meter->SmoothedDeltaTime(), 0.095f);
}

TEST_F(MeterTest, ASteadySixtyFramesASecondSettlesAtSixty) {
  TurnOn();
  // After 120 ticks only about 0.9^120, some three millionths, of the starting gap is left. The
  // shown rate is truncated, so a float error that puts it just under 60 reads as 59, and both
  // texts are accepted.
  for (int i = 0; i < 120; ++i) meter->Tick({}, false, 1.0f / 60);
  ImmediateGui::MInstance()->RunPass();
  ASSERT_EQ(ImmediateGui::Labels().size(), 1u);
  const std::string shown = ImmediateGui::Labels()[0].text;
  EXPECT_TRUE(shown == "60" || shown == "59") << shown;
  // The label height divides as a float, 540 * 2 / 100 = 10.8, while the font size below divides
  // as an integer, 540 * 3 / 100 = 16.
  EXPECT_EQ(ImmediateGui::Labels()[0].rect, engine::Rect(10, 10, 960, 540 * 2 / 100.0f));
  EXPECT_EQ(ImmediateGui::Labels()[0].style.fontSize, 540 * 3 / 100);
  EXPECT_EQ(ImmediateGui::Labels()[0].style.textColor, engine::Color::red());
}

struct ClampCase {
  float fps;
  int32_t shown;
};
void PrintTo(const ClampCase& c, std::ostream* os) {
  *os << c.fps;
}
class ClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampTest, TheRateIsTruncatedAndHeldInsideThe32BitRange) {
  EXPECT_EQ(FpsMeter::ShownValue(GetParam().fps), GetParam().shown);
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
// 2147483520 is the largest float below 2^31. It would fit an int32_t, yet the largest integer is
// expected for it, as for 3e9 and infinity. In C++ a cast to int32_t is undefined for 3e9,
// infinity and NaN, so a plain cast could not answer these rows; NaN is to show as 0.
INSTANTIATE_TEST_SUITE_P(Values, ClampTest,
                         ::testing::Values(ClampCase{59.99f, 59}, ClampCase{60.0f, 60}, ClampCase{0.5f, 0},
                                           ClampCase{0.0f, 0}, ClampCase{2147483520.0f, kMax},
                                           ClampCase{3e9f, kMax},
                                           ClampCase{std::numeric_limits<float>::infinity(), kMax},
                                           ClampCase{std::numeric_limits<float>::quiet_NaN(), 0}));

// Switched on in a frame that took no time: the average is 0 and the rate infinite.
TEST_F(MeterTest, AZeroFrameTimeShowsTheLargestNumber) {
  meter->Tick({}, true, 0);
  ImmediateGui::MInstance()->RunPass();
  ASSERT_EQ(ImmediateGui::Labels().size(), 1u);
  EXPECT_EQ(ImmediateGui::Labels()[0].text, "2147483647");
}

TEST_F(MeterTest, ANewScreenHeightRefitsTheFontAndTheLabelWhileShown) {
  engine::Screen::SetSize(600, 800);
  meter->Tick({}, false, 1.0f / 60);
  EXPECT_EQ(FpsMeter::Style().fontSize, 540 * 3 / 100) << "hidden: left alone";
  // The tick inside TurnOn does the refit. For a height of 800 the font becomes 800 * 3 / 100 = 24
  // and the label 800 * 2 / 100 = 16 high.
  TurnOn();
  EXPECT_EQ(FpsMeter::Style().fontSize, 24);
  EXPECT_EQ(meter->LabelRect(), engine::Rect(10, 10, 600, 16));
}

TEST_F(MeterTest, NothingIsDrawnWhileHidden) {
  // An entry is waiting, so an empty label list shows that the overlay is hidden along with the
  // number.
  AnalyticsDebug::SetAnalyticsDebugData(AnalyticsDebugData("level_start", std::nullopt, 3));
  ImmediateGui::MInstance()->RunPass();
  EXPECT_TRUE(ImmediateGui::Labels().empty());
}

// Entries stack up from the bottom edge, 30 pixels apart, oldest lowest, in the meter's style.
TEST_F(MeterTest, TheOverlayDrawsEachEntryAboveTheOlderOnesWithTheMetersStyle) {
  TurnOn();
  AnalyticsDebug::SetAnalyticsDebugData(AnalyticsDebugData(
      "level_start", AnalyticsDebugData::Parameters{{"levelindex", "3"}, {"zone", "Hell"}}, 3));
  AnalyticsDebug::SetAnalyticsDebugData(AnalyticsDebugData("pause", std::nullopt, 3));
  AnalyticsDebug::SetAnalyticsDebugData(
      AnalyticsDebugData("coins", AnalyticsDebugData::Parameters{{"n", "5"}}, 3));
  // The log and the screen format one entry differently: the log puts a colon after the name and a
  // semicolon after each pair, the label only spaces. The trailing separators are part of the
  // expected text.
  EXPECT_TRUE(log.Has("[AnalyticsCustomEvent] level_start: levelindex: 3; zone: Hell; "));
  EXPECT_TRUE(log.Has("[AnalyticsCustomEvent] pause: "));
  ImmediateGui::MInstance()->RunPass();
  const auto& labels = ImmediateGui::Labels();
  // Label 0 is the frame rate, so entry i is label i + 1. The three entries sit at y = 540, 510
  // and 480.
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[1].text, "level_start levelindex: 3 zone: Hell ");
  EXPECT_EQ(labels[2].text, "pause ");
  EXPECT_EQ(labels[3].text, "coins n: 5 ");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(labels[i + 1].rect, engine::Rect(10, 540.0f - 30.0f * i, 960, 540 * 2 / 100.0f));
    EXPECT_EQ(labels[i + 1].style.fontSize, labels[0].style.fontSize);
  }
}

TEST_F(MeterTest, AnEntryGoesOnceItsFrameTimesAddUpToItsShowTime) {
  AnalyticsDebug::SetAnalyticsDebugData(AnalyticsDebugData("short", std::nullopt, 0.5f));
  AnalyticsDebug::SetAnalyticsDebugData(AnalyticsDebugData("long", std::nullopt, 2.0f));
  // Steps exact in binary, so reaching 0 exactly must remove it.
  AnalyticsDebug::FrameUpdate(0.25f);
  // The short entry has 0.5 - 0.25 - 0.125 = 0.125 left here and must still be listed. The next
  // step brings it to exactly 0 and removes it, while the long one keeps 1.5.
  AnalyticsDebug::FrameUpdate(0.125f);
  ASSERT_EQ(AnalyticsDebug::Data.size(), 2u);
  AnalyticsDebug::FrameUpdate(0.125f);
  ASSERT_EQ(AnalyticsDebug::Data.size(), 1u);
  EXPECT_EQ(AnalyticsDebug::Data[0].EventName, "long");
  AnalyticsDebug::FrameUpdate(0);  // an empty walk changes nothing
  EXPECT_EQ(AnalyticsDebug::Data.size(), 1u);
}

}  // namespace
