// Value tweens on their own: interpolation, options and timing of one tween.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "support/TestSupport.h"

namespace {

using engine::AxisConstraint;
using engine::Color;
using engine::Ease;
using engine::Tween;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;

using ValueTween = TweenTest;

// The start value is read from the object, so the way from 2 to 10 is 8 long: a quarter of it
// gives 4, three quarters give 8.
TEST_F(ValueTween, FirstStepComesWithTheNextUpdateAndLandsOnTheEnd) {
  a = 2;
  Tween t = Float(a, 10, 1).OnStart(Note("start")).OnComplete(Note("done"));
  EXPECT_EQ(a, 2);  // nothing moves before the first update
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 4);
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  Step(0.25f, 2);
  EXPECT_FLOAT_EQ(a, 8);
  Step(0.5f);  // overshooting the end clamps to it
  EXPECT_EQ(a, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "done"}));
  EXPECT_FALSE(t.IsActive());  // auto kill
}

TEST_F(ValueTween, DefaultEaseIsOutQuadAndCanBeChanged) {
  Tweens::To([this] { return a; }, [this](float v) { a = v; }, 1.0f, 1);
  Step(0.5f);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75.
  EXPECT_FLOAT_EQ(a, 0.75f);

  // Changes the ease for tweens made from here on. InQuad at half time is 0.5 * 0.5 = 0.25.
  Tweens::SetDefaultEase(Ease::InQuad);
  Tweens::To([this] { return b; }, [this](float v) { b = v; }, 1.0f, 1);
  Step(0.5f);
  EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(ValueTween, BackEaseOvershootsThenSettles) {
  Float(a, 10, 1).SetEase(Ease::OutBack);
  Step(0.5f);
  // OutBack is at 1.0876975 at half time, so the value goes past the end before it comes back.
  // Progress must not be clamped to 1 on the way.
  EXPECT_NEAR(a, 10.876975f, 1e-4f);
  Step(0.5f);
  EXPECT_EQ(a, 10);
}

TEST_F(ValueTween, ZeroDurationSetsTheEndValueAtTheFirstUpdate) {
  Tween t = Float(a, 0.3f, 0).OnComplete(Note("done"));
  Step(0);  // even a frame of zero time (time scale 0) finishes it
  EXPECT_FLOAT_EQ(a, 0.3f);
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(ValueTween, StartValueIsReadWhenTheDelayEnds) {
  Float(a, 10, 1).SetDelay(0.5f).OnStart(Note("start"));
  Step(0.25f);
  a = 6;  // changed during the delay: the tween starts from here
  // Uses up the delay exactly. The tween starts at position 0, so it reads 6 and writes 6.
  Step(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  EXPECT_FLOAT_EQ(a, 6);
  // Half of the way from 6 to 10, not from the value a had when the tween was made.
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 8);
}

TEST_F(ValueTween, DelayLeftoverOfAFrameIsPlayed) {
  Float(a, 1, 1).SetDelay(0.25f);
  // Half of this frame ends the delay and the other 0.25 s already moves the value. Dropping the
  // rest would make delayed tweens late by up to a frame.
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.25f);
}

TEST_F(ValueTween, SupportedTypesInterpolateEveryComponent) {
  int coins = 100;
  engine::Rect clip(0.2f, 0.2f, 0.5f, 0.5f);
  Tweens::To([&] { return coins; }, [&](int v) { coins = v; }, 103, 1).SetEase(Ease::Linear);
  Tweens::To([&] { return clip; }, [&](engine::Rect r) { clip = r; }, engine::Rect(0, 0, 1, 1), 1)
      .SetEase(Ease::Linear);
  Tweens::To([this] { return v3; }, [this](Vector3 v) { v3 = v; }, Vector3(2, 4, 6), 1).SetEase(Ease::Linear);
  Tweens::To([this] { return color; }, [this](Color v) { color = v; }, Color(1, 0.5f, 0, 0), 1)
      .SetEase(Ease::Linear);
  // Set after the tween was made and still used as its start, since the start is read at the first
  // update. Half way to (1, 0.5, 0, 0) is then (0.5, 0.25, 0, 0.5).
  color = Color(0, 0, 0, 1);
  Step(0.5f);
  EXPECT_EQ(coins, 102);  // 101.5 rounds to the nearest whole coin
  EXPECT_EQ(clip, engine::Rect(0.1f, 0.1f, 0.75f, 0.75f));
  EXPECT_EQ(v3, Vector3(1, 2, 3));
  EXPECT_EQ(color, Color(0.5f, 0.25f, 0, 0.5f));
  Step(0.5f);
  EXPECT_EQ(coins, 103);
}

TEST_F(ValueTween, AxisOptionMovesOneComponentAndLeavesTheOthersToTheObject) {
  v2 = Vector2(30, 10);
  // The 0 for x in the end value is ignored. Only y moves, from 10 to 50, with 30 at half time.
  Tweens::To([this] { return v2; }, [this](Vector2 v) { v2 = v; }, Vector2(0, 50), 1)
      .SetOptions(AxisConstraint::Y)
      .SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_EQ(v2, Vector2(30, 30));
  v2.x = 99;  // someone else moves x meanwhile: kept
  // The write has to take x from the object as it is now. Using the x read at the start would put
  // 30 back.
  Step(0.5f);
  EXPECT_EQ(v2, Vector2(99, 50));

  v3 = Vector3(1, 1, 3);
  Tweens::To([this] { return v3; }, [this](Vector3 v) { v3 = v; }, Vector3(0, 0, 7), 1)
      .SetOptions(AxisConstraint::Z);
  Step(1);
  EXPECT_EQ(v3, Vector3(1, 1, 7));
}

TEST_F(ValueTween, SnappingRoundsWrittenComponents) {
  Tweens::To([this] { return v3; }, [this](Vector3 v) { v3 = v; }, Vector3(10, 3, 0), 1)
      .SetOptions(AxisConstraint::None, true)
      .SetEase(Ease::Linear);
  // The unrounded values are 2.7, 0.81 and 0.
  Step(0.27f);
  EXPECT_EQ(v3, Vector3(3, 1, 0));
}

TEST_F(ValueTween, AlphaTweenKeepsTheObjectsColour) {
  color = Color(1, 0, 0, 1);
  Tweens::ToAlpha([this] { return color; }, [this](Color v) { color = v; }, 0, 1).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_EQ(color, Color(1, 0, 0, 0.5f));
  color.g = 1;  // recoloured mid-fade
  // The fade reads the current colour for each write and replaces only its alpha, so the new green
  // survives.
  Step(0.5f);
  EXPECT_EQ(color, Color(1, 1, 0, 0));
}

TEST_F(ValueTween, RelativeEndIsAnOffsetFromTheStart) {
  a = 5;
  Float(a, 2, 1).SetRelative();
  // The end is 5 + 2, worked out from the value the tween starts at.
  Step(1);
  EXPECT_EQ(a, 7);
}

// From swaps the ends: the given value becomes the start and the object's current value the end.
// It is written at once, so the object doesn't show its old value for a frame.
TEST_F(ValueTween, FromWritesTheGivenValueAtOnceAndPlaysBack) {
  color = Color(1, 1, 1, 1);
  Tweens::ToAlpha([this] { return color; }, [this](Color v) { color = v; }, 0, 1)
      .SetEase(Ease::Linear)
      .From();
  EXPECT_EQ(color.a, 0);  // before any update
  Step(0.5f);
  EXPECT_FLOAT_EQ(color.a, 0.5f);
  Step(0.5f);
  EXPECT_EQ(color.a, 1);

  a = 10;
  Float(a, 3, 1).From(true);  // relative: from 13 back to 10
  EXPECT_EQ(a, 13);
  Step(1);
  EXPECT_EQ(a, 10);
}

TEST_F(ValueTween, UnscaledTweenIgnoresTheTimeScale) {
  Float(a, 1, 1);
  Float(b, 1, 1).SetUpdate(true);
  // The first argument is scaled time and the second is real time. After both updates a has had 0
  // + 0.25 s and b 0.5 + 0.5 s.
  Tweens::Update(0, 0.5f);  // time scale 0: only real time moves
  EXPECT_EQ(a, 0);
  EXPECT_FLOAT_EQ(b, 0.5f);
  Tweens::Update(0.25f, 0.5f);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_EQ(b, 1);
}

// A negative or NaN duration finishes at the first update. An infinite delay is dropped instead of
// holding the tween back forever, so c is half way after 0.5 s.
TEST_F(ValueTween, BadDurationsAndDelaysCountAsZero) {
  Float(a, 1, -3);
  Float(b, 1, std::numeric_limits<float>::quiet_NaN());
  Float(c, 1, 1).SetDelay(std::numeric_limits<float>::infinity());
  Step(0.5f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_FLOAT_EQ(c, 0.5f);
}

}  // namespace
