// Colour gradients, keyframe curves and the min/max values particles draw from.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/fx/MinMaxCurve.h"

namespace {

using engine::Color;
using namespace engine::fx;

void ExpectColor(Color got, Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-5f);
  EXPECT_NEAR(got.g, want.g, 1e-5f);
  EXPECT_NEAR(got.b, want.b, 1e-5f);
  EXPECT_NEAR(got.a, want.a, 1e-5f);
}

TEST(Gradient, EvaluatesColourAndAlphaKeysIndependently) {
  Gradient g;
  // Keys given out of order must still be used in time order.
  g.SetKeys({{Color(0, 0, 1), 1.0f}, {Color(1, 0, 0), 0.0f}, {Color(0, 1, 0), 0.5f}},
            {{1.0f, 0.0f}, {0.0f, 0.8f}});
  struct Case {
    float t;
    Color want;
  } cases[] = {
      {-1.0f, {1, 0, 0, 1}},                                         // clamped below
      {0.0f, {1, 0, 0, 1}},      {0.25f, {0.5f, 0.5f, 0, 0.6875f}},  // halfway red->green; alpha 1 - 0.25/0.8
      {0.5f, {0, 1, 0, 0.375f}}, {0.8f, {0, 0.4f, 0.6f, 0}},
      {1.0f, {0, 0, 1, 0}},  // after the last alpha key its value holds
      {2.0f, {0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    ExpectColor(g.Evaluate(c.t), c.want);
  }
}

TEST(Gradient, DefaultAndEmptyKeysAreOpaqueWhiteAndFixedModeSteps) {
  Gradient g;
  ExpectColor(g.Evaluate(0.3f), Color::white());
  g.SetKeys({}, {});
  ExpectColor(g.Evaluate(0.7f), Color::white());

  g.SetKeys({{Color(1, 0, 0), 0.2f}, {Color(0, 0, 1), 0.6f}}, {{0.5f, 0.0f}});
  g.mode = GradientMode::Fixed;
  ExpectColor(g.Evaluate(0.59f), {1, 0, 0, 0.5f});
  ExpectColor(g.Evaluate(0.6f), {0, 0, 1, 0.5f});
}

TEST(Gradient, AlphaKeysCanBeReplacedKeepingColourKeys) {
  Gradient g;
  g.SetColorKeys({{Color(0, 1, 0), 0}});
  g.SetAlphaKeys({{0.2f, 0}, {0.6f, 1}});
  ASSERT_EQ(g.alphaKeys().size(), 2u);
  ExpectColor(g.Evaluate(0.5f), {0, 1, 0, 0.4f});
}

TEST(AnimationCurve, PlainKeysMakeAPolylineAndTangentsMakeItSmooth) {
  AnimationCurve line({{0, 0}, {1, 10}, {3, 0}});
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 5);
  EXPECT_FLOAT_EQ(line.Evaluate(2), 5);
  EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(line.Evaluate(9), 0);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);

  // Flat tangents: an ease in and out, exact at the ends and the middle.
  AnimationCurve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_FLOAT_EQ(ease.Evaluate(1), 1);

  // An infinite tangent holds the value until the next key.
  AnimationCurve step({{0, 2, 0, INFINITY}, {1, 7, INFINITY, 0}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 2);
  EXPECT_FLOAT_EQ(step.Evaluate(1), 7);
}

TEST(MinMaxCurve, ConstantTwoConstantsAndCurve) {
  EXPECT_FLOAT_EQ(MinMaxCurve(3).Evaluate(0.9f, 0.1f), 3);
  EXPECT_FLOAT_EQ(MinMaxCurve(2, 4).Evaluate(0, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(MinMaxCurve(2, AnimationCurve::Linear(0, 1, 1, 0)).Evaluate(0.25f), 1.5f);

  MinMaxGradient two(Color(0, 0, 0, 0), Color(1, 1, 1, 1));
  ExpectColor(two.Evaluate(0.5f), {0.5f, 0.5f, 0.5f, 0.5f});
}

}  // namespace
