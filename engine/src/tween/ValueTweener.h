/*
 * Turns a position in time into a property value and passes it to a setter. The start and end are
 * fixed once, either by MakeFrom or by Startup at the first render, and each Advance then blends
 * between them. All output goes through Write, which applies the axis, alpha and snapping options,
 * so rewinding obeys them too. After Release the getter and setter are empty and nothing may be
 * rendered any more.
 */
#pragma once
// A tween of one property between a getter and a setter. Internal to the engine.
#include <cmath>
#include <functional>
#include <type_traits>

#include "TweenCore.h"
#include "engine/Math.h"

namespace engine::detail {

template <typename T>
class ValueTweener : public TweenCore {
 public:
  ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
      : getter_(std::move(getter)),
        setter_(std::move(setter)),
        end_(end),
        endInput_(end),
        duration_(duration) {}

  // Colour tweens only: red, green and blue follow the object, alpha is tweened.
  void SetAlphaOnly() { alphaOnly_ = true; }

  double LoopDuration() const override { return duration_; }

  void SetOptions(AxisConstraint axis, bool snapping) override {
    // For other types the axis is dropped without a message.
    if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) axis_ = axis;
    snapping_ = snapping;
  }

  void MakeFrom(bool relativeFrom) override {
    if (started) return;
    T current = getter_();
    // The given value becomes the start and the current one the end. With the object at 10 and an
    // input of 3, the tween runs from 3 to 10, or from 13 to 10 when relative.
    start_ = relativeFrom ? Add(current, endInput_) : endInput_;
    end_ = current;
    fromSet_ = true;
    // Keeps GotoPosition from calling Startup, which would otherwise read the start value just
    // written.
    started = true;
    // Written at once, so the object already shows its start value during the delay.
    Write(start_);
  }

  void Startup() override {
    if (fromSet_) return;
    // Read after the delay, so changes made to the object while waiting are taken into account.
    start_ = getter_();
    // From a current value of 10, an input of 5 ends at 15 when relative and at 5 otherwise.
    end_ = relative ? Add(start_, endInput_) : endInput_;
  }

  void Advance(double, double to) override {
    double d = duration_;
    if (d <= 0) {
      // Without a length there is no fraction to ease, and dividing by d below would fail.
      Write(end_);
      return;
    }
    // A position on a loop boundary belongs to the loop it ends.
    double loop = to > 0 ? std::ceil(to / d - 1e-9) - 1 : 0;
    // With d = 2, to = 5 gives loop 2 and local 1; to = 4 gives loop 1 and local 2, so the end
    // value shows on the boundary.
    double local = to - loop * d;
    // Odd loops run backwards: with d = 2, to = 2.5 gives local 0.5, which is turned into 1.5.
    if (loopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0) local = d - local;
    Write(Lerp(start_, end_, Evaluate(ease, static_cast<float>(local / d))));
  }

  void RewindValues() override { Write(start_); }

  void Release() override {
    TweenCore::Release();
    getter_ = nullptr;
    setter_ = nullptr;
  }

 private:
  static T Add(T a, T b) {
    if constexpr (std::is_same_v<T, Rect>) {
      return {a.x + b.x, a.y + b.y, a.width + b.width, a.height + b.height};
    } else {
      return a + b;
    }
  }

  // The fraction is not limited here, so an ease that goes past 1 carries the value past its end.
  static float Mix(float a, float b, float f) { return a + (b - a) * f; }

  static T Lerp(T a, T b, float f) {
    if constexpr (std::is_same_v<T, float>) {
      return Mix(a, b, f);
    } else if constexpr (std::is_same_v<T, int>) {
      // Worked out in double, so the difference of two distant ints cannot overflow, then rounded
      // to nearest: halfway from 0 to 3 is 1.5 and gives 2.
      return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * f));
    } else if constexpr (std::is_same_v<T, Vector2>) {
      return {Mix(a.x, b.x, f), Mix(a.y, b.y, f)};
    } else if constexpr (std::is_same_v<T, Vector3>) {
      return {Mix(a.x, b.x, f), Mix(a.y, b.y, f), Mix(a.z, b.z, f)};
    } else if constexpr (std::is_same_v<T, Color>) {
      return {Mix(a.r, b.r, f), Mix(a.g, b.g, f), Mix(a.b, b.b, f), Mix(a.a, b.a, f)};
    } else {
      return {Mix(a.x, b.x, f), Mix(a.y, b.y, f), Mix(a.width, b.width, f), Mix(a.height, b.height, f)};
    }
  }

  static float Snap(float v) { return std::round(v); }

  // Applies the axis, alpha and snapping options, then calls the setter.
  void Write(T value) {
    if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
      if (axis_ != AxisConstraint::None) {
        // Read on every write, so other code can keep moving the free axes while this tween runs.
        T current = getter_();
        if (axis_ == AxisConstraint::X) current.x = value.x;
        if (axis_ == AxisConstraint::Y) current.y = value.y;
        if constexpr (std::is_same_v<T, Vector3>) {
          if (axis_ == AxisConstraint::Z) current.z = value.z;
        }
        value = current;
      }
      if (snapping_) {
        value.x = Snap(value.x);
        value.y = Snap(value.y);
        if constexpr (std::is_same_v<T, Vector3>) value.z = Snap(value.z);
      }
    } else if constexpr (std::is_same_v<T, Color>) {
      if (alphaOnly_) {
        Color current = getter_();
        current.a = value.a;
        value = current;
      }
    } else if constexpr (std::is_same_v<T, float>) {
      if (snapping_) value = Snap(value);
    }
    setter_(value);
  }

  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
  // The end as the caller gave it. It is kept apart from end_ because relative and From may still
  // change its meaning before the start.
  T endInput_;
  double duration_;
  AxisConstraint axis_ = AxisConstraint::None;
  bool snapping_ = false;
  bool alphaOnly_ = false;
  bool fromSet_ = false;
};

}  // namespace engine::detail
