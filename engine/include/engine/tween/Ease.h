#pragma once
// The ease curves a tween can follow. Evaluate maps a normalised time in [0, 1] to a
// progress value; back and elastic curves leave [0, 1] on purpose (overshoot).

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Overshoot of the back eases: about 10% past the end value.
constexpr float kBackOvershoot = 1.70158f;

// Progress at time t (clamped to [0, 1]); exactly 0 at t = 0 and 1 at t = 1 for every ease.
float Evaluate(Ease ease, float t);

// The ease's name as written in code ("OutBack"), for logs and asset fields.
const char* EaseName(Ease ease);

}  // namespace engine
