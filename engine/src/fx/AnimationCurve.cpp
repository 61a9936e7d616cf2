/*
 * Evaluates a value over time from sorted keys joined by cubic Hermite segments. SetKeys
 * establishes what Evaluate depends on: keys in time order and no NaN tangents.
 */
#include "engine/fx/AnimationCurve.h"

#include <algorithm>

namespace engine::fx {

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0}, {t1, v1}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  auto slope = [&](size_t a, size_t b) {
    float dt = keys[b].time - keys[a].time;
    return dt > 0 ? (keys[b].value - keys[a].value) / dt : 0.0f;
  };
  for (size_t i = 0; i < keys.size(); ++i) {
    // A NaN tangent takes the slope to its neighbour, so two such keys are joined by a straight
    // line: (0, 0) and (2, 4) both get slope 2 on the shared side, and time 1 gives 2.
    if (std::isnan(keys[i].inTangent)) keys[i].inTangent = i > 0 ? slope(i - 1, i) : 0.0f;
    if (std::isnan(keys[i].outTangent)) keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : 0.0f;
  }
  keys_ = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Time lies strictly between the first and last keys here, so the result is neither begin nor
  // end and the key before it exists.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;  // stepped
  float s = (time - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are in value per unit of time while s runs from 0 to 1, hence the factor dt.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine::fx
