/*
 * Checks the easing curves as pure functions from time to progress, without running a tween. One
 * table of expected values drives two tests: the first compares each listed curve at its ends, its
 * middle and, where given, its first quarter, and the second feeds the same curves times outside 0
 * to 1. A curve that is missing from the table is therefore covered by neither. The last test
 * samples the back curves, which have to leave the unit range in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::Evaluate;

// Marks a quarter value that is not checked. NaN is unequal even to itself, so it has to be found
// with std::isnan and not with ==.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

struct EaseCase {
  Ease ease;
  float atHalf;
  float atQuarter;  // checked for the in-out curves, where the two halves differ
};

// Worked by hand from the curves' definitions (back overshoot 1.70158, elastic periods
// 0.3 and 0.45, bounce 7.5625 / 2.75).
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f, 0.25f},
    {Ease::InSine, 0.29289322f, kNone},
    {Ease::OutSine, 0.70710678f, kNone},
    {Ease::InOutSine, 0.5f, 0.14644661f},
    {Ease::InQuad, 0.25f, kNone},
    {Ease::OutQuad, 0.75f, kNone},
    {Ease::InOutQuad, 0.5f, 0.125f},
    {Ease::InCubic, 0.125f, kNone},
    {Ease::OutCubic, 0.875f, kNone},
    {Ease::InOutCubic, 0.5f, 0.0625f},
    {Ease::InQuart, 0.0625f, kNone},
    {Ease::OutQuart, 0.9375f, kNone},
    {Ease::InOutQuart, 0.5f, 0.03125f},
    {Ease::InQuint, 0.03125f, kNone},
    {Ease::OutQuint, 0.96875f, kNone},
    {Ease::InOutQuint, 0.5f, 0.015625f},
    {Ease::InExpo, 0.03125f, kNone},
    {Ease::OutExpo, 0.96875f, kNone},
    {Ease::InOutExpo, 0.5f, 0.015625f},
    {Ease::InCirc, 0.13397460f, kNone},
    {Ease::OutCirc, 0.86602540f, kNone},
    {Ease::InOutCirc, 0.5f, 0.06698730f},
    {Ease::InElastic, -0.015625f, kNone},
    {Ease::OutElastic, 1.015625f, kNone},
    {Ease::InOutElastic, 0.5f, 0.01196944f},
    {Ease::InBack, -0.0876975f, kNone},
    {Ease::OutBack, 1.0876975f, kNone},
    {Ease::InOutBack, 0.5f, -0.09968184f},
    {Ease::InBounce, 0.234375f, kNone},
    {Ease::OutBounce, 0.765625f, kNone},
    {Ease::InOutBounce, 0.5f, 0.1171875f},
};

TEST(Ease, EveryCurveMatchesItsHandWorkedValues) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(engine::EaseName(c.ease));
    // The ends must be exact, since a tween's last write should equal its end value. Only the
    // inner points get a tolerance.
    EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-6f);
    if (!std::isnan(c.atQuarter)) {
      EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.atQuarter, 1e-6f);
    }
  }
}

TEST(Ease, TimeOutsideTheUnitRangeIsClamped) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(engine::EaseName(c.ease));
    EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
    // Comparisons with NaN are false, so a plain clamp can let it through; it has to come out as
    // 0.
    EXPECT_EQ(Evaluate(c.ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
  }
}

TEST(Ease, BackCurvesOvershootBothWays) {
  // Starting from the curve's own limits means that only values outside 0 to 1 can move these two.
  float lowestIn = 0, highestOut = 1;
  for (int i = 1; i < 100; ++i) {
    float t = i / 100.0f;
    lowestIn = std::fmin(lowestIn, Evaluate(Ease::InBack, t));
    highestOut = std::fmax(highestOut, Evaluate(Ease::OutBack, t));
  }
  // The usual overshoot of about 10%: the extreme of s = 1.70158 is 0.1.
  EXPECT_NEAR(lowestIn, -0.1f, 0.002f);
  EXPECT_NEAR(highestOut, 1.1f, 0.002f);
  EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0.0f);
  EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1.0f);
}

}  // namespace
