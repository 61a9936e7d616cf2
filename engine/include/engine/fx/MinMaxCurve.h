#pragma once
// The values a particle system draws per particle or per moment: a constant, a random
// value between two constants, or a curve over normalised time; colours likewise.
#include "engine/Math.h"
#include "engine/fx/AnimationCurve.h"
#include "engine/fx/Gradient.h"

namespace engine::fx {

enum class CurveMode { Constant, TwoConstants, Curve };

struct MinMaxCurve {
  CurveMode mode = CurveMode::Constant;
  float constant = 0;
  float constantMin = 0;
  float constantMax = 0;
  AnimationCurve curve;
  float curveMultiplier = 1;

  MinMaxCurve() = default;
  MinMaxCurve(float value) : constant(value) {}  // NOLINT: a number reads as a constant
  MinMaxCurve(float min, float max) : mode(CurveMode::TwoConstants), constantMin(min), constantMax(max) {}
  MinMaxCurve(float multiplier, AnimationCurve c)
      : mode(CurveMode::Curve), curve(std::move(c)), curveMultiplier(multiplier) {}

  // t: normalised time for curves; random01: where to fall between two constants.
  float Evaluate(float t, float random01 = 0.5f) const;
};

enum class GradientValueMode { Color, TwoColors, Gradient };

struct MinMaxGradient {
  GradientValueMode mode = GradientValueMode::Color;
  engine::Color color = engine::Color::white();
  engine::Color colorMin = engine::Color::white();
  engine::Color colorMax = engine::Color::white();
  fx::Gradient gradient;

  MinMaxGradient() = default;
  MinMaxGradient(engine::Color c) : color(c) {}  // NOLINT
  MinMaxGradient(engine::Color a, engine::Color b)
      : mode(GradientValueMode::TwoColors), colorMin(a), colorMax(b) {}

  // For a gradient the random value picks the point on it.
  engine::Color Evaluate(float random01) const;
};

}  // namespace engine::fx
