#pragma once
// A curve of keyframes evaluated with cubic Hermite segments. A tangent left as NaN
// is "auto linear": the slope towards the neighbouring key, so keys given as plain
// (time, value) pairs make a polyline.
#include <cmath>
#include <limits>
#include <vector>

namespace engine::fx {

struct Keyframe {
  static constexpr float kAuto = std::numeric_limits<float>::quiet_NaN();
  float time = 0;
  float value = 0;
  float inTangent = kAuto;
  float outTangent = kAuto;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }
  static AnimationCurve Constant(float t0, float t1, float value);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);

  // Sorted by time; auto tangents are resolved here.
  void SetKeys(std::vector<Keyframe> keys);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  bool empty() const { return keys_.empty(); }

  // 0 with no keys; clamped to the first and last key outside their range.
  float Evaluate(float time) const;
  // Time of the last key (0 with none).
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine::fx
