/*
 * Resolves a configurable number or colour according to its mode. Only the curve mode reads t; the
 * two-value modes blend by random01, and the gradient mode uses random01 as the position to
 * sample.
 */
#include "engine/fx/MinMaxCurve.h"

namespace engine::fx {

float MinMaxCurve::Evaluate(float t, float random01) const {
  switch (mode) {
    case CurveMode::Constant:
      return constant;
    case CurveMode::TwoConstants:
      return Mathf::LerpUnclamped(constantMin, constantMax, random01);
    case CurveMode::Curve:
      return curve.Evaluate(t) * curveMultiplier;
  }
  // Reached only when mode holds none of the listed values.
  return constant;
}

engine::Color MinMaxGradient::Evaluate(float random01) const {
  switch (mode) {
    case GradientValueMode::Color:
      return color;
    case GradientValueMode::TwoColors:
      return engine::Color::Lerp(colorMin, colorMax, random01);
    case GradientValueMode::Gradient:
      return gradient.Evaluate(random01);
  }
  return color;
}

}  // namespace engine::fx
