/*
 * Maps tween progress to eased progress. Evaluate pins the ends and passes what lies strictly
 * between 0 and 1 to EvaluateUnclamped, which works in double and picks the formula by a switch
 * over Ease. Results are not clamped, so the Back and Elastic curves can leave 0..1 on the way.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

double OutBounce(double t) {
  constexpr double n = 7.5625;
  constexpr double d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

double Power(double t, int n) {
  return std::pow(t, n);
}

// In-out form of the power curves: the in curve on the first half, mirrored on the second.
double InOutPower(double t, int n) {
  // The factor 2^(n-1) makes both halves meet at 0.5. For n = 3, t = 0.25 gives 4 * 0.015625 =
  // 0.0625 and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
  return t < 0.5 ? std::pow(2.0, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

double EvaluateUnclamped(Ease ease, double t) {
  constexpr double c1 = kBackOvershoot;
  constexpr double c2 = c1 * 1.525;
  // c3 - c1 is 1, which brings InBack to 1 at t = 1.
  constexpr double c3 = c1 + 1;
  constexpr double elastic = 2 * kPi / 3;         // period 0.3
  constexpr double elasticInOut = 2 * kPi / 4.5;  // period 0.45
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return Power(t, 2);
    case Ease::OutQuad:
      return 1 - Power(1 - t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return Power(t, 3);
    case Ease::OutCubic:
      return 1 - Power(1 - t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return Power(t, 4);
    case Ease::OutQuart:
      return 1 - Power(1 - t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return Power(t, 5);
    case Ease::OutQuint:
      return 1 - Power(1 - t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      // At t = 0 the power is 2^-10, about 0.001, so the start has to be returned as an exact 0.
      return t <= 0 ? 0 : std::pow(2.0, 10 * t - 10);
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
    case Ease::InCirc:
      // The root needs t within -1..1; at t = 0.6 the curve gives 1 - sqrt(0.64) = 0.2.
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                     : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      // The offset 10.75 makes the sine -1 at t = 1, where the power is 1, so the curve arrives at
      // 1.
      return -std::pow(2.0, 10 * t - 10) * std::sin((10 * t - 10.75) * elastic);
    case Ease::OutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return std::pow(2.0, -10 * t) * std::sin((10 * t - 0.75) * elastic) + 1;
    case Ease::InOutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5 ? -(std::pow(2.0, 20 * t - 10) * std::sin((20 * t - 11.125) * elasticInOut)) / 2
                     : std::pow(2.0, -20 * t + 10) * std::sin((20 * t - 11.125) * elasticInOut) / 2 + 1;
    case Ease::InBack:
      return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack:
      return 1 + c3 * Power(t - 1, 3) + c1 * Power(t - 1, 2);
    case Ease::InOutBack:
      return t < 0.5 ? (Power(2 * t, 2) * ((c2 + 1) * 2 * t - c2)) / 2
                     : (Power(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half runs the bounce at double speed and half height; t = 0.25 gives (1 -
      // OutBounce(0.5)) / 2 = 0.1171875.
      return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // A value that matches no case above acts as linear.
  return t;
}

}  // namespace

// The first test is written as !(t > 0) so that NaN also gives 0.
float Evaluate(Ease ease, float t) {
  // Pin the ends so a finished tween lands exactly on its end value whatever the curve's rounding.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return static_cast<float>(EvaluateUnclamped(ease, t));
}

const char* EaseName(Ease ease) {
  switch (ease) {
    case Ease::Linear:
      return "Linear";
    case Ease::InSine:
      return "InSine";
    case Ease::OutSine:
      return "OutSine";
    case Ease::InOutSine:
      return "InOutSine";
    case Ease::InQuad:
      return "InQuad";
    case Ease::OutQuad:
      return "OutQuad";
    case Ease::InOutQuad:
      return "InOutQuad";
    case Ease::InCubic:
      return "InCubic";
    case Ease::OutCubic:
      return "OutCubic";
    case Ease::InOutCubic:
      return "InOutCubic";
    case Ease::InQuart:
      return "InQuart";
    case Ease::OutQuart:
      return "OutQuart";
    case Ease::InOutQuart:
      return "InOutQuart";
    case Ease::InQuint:
      return "InQuint";
    case Ease::OutQuint:
      return "OutQuint";
    case Ease::InOutQuint:
      return "InOutQuint";
    case Ease::InExpo:
      return "InExpo";
    case Ease::OutExpo:
      return "OutExpo";
    case Ease::InOutExpo:
      return "InOutExpo";
    case Ease::InCirc:
      return "InCirc";
    case Ease::OutCirc:
      return "OutCirc";
    case Ease::InOutCirc:
      return "InOutCirc";
    case Ease::InElastic:
      return "InElastic";
    case Ease::OutElastic:
      return "OutElastic";
    case Ease::InOutElastic:
      return "InOutElastic";
    case Ease::InBack:
      return "InBack";
    case Ease::OutBack:
      return "OutBack";
    case Ease::InOutBack:
      return "InOutBack";
    case Ease::InBounce:
      return "InBounce";
    case Ease::OutBounce:
      return "OutBounce";
    case Ease::InOutBounce:
      return "InOutBounce";
  }
  return "?";
}

}  // namespace engine
