#pragma once
// A handle to one tween run by Tweens. Handles are cheap to copy and share the tween;
// a default-made handle refers to nothing. Every call on a killed tween (or on an
// empty handle) does nothing, so callers may keep handles past a tween's end and
// test IsActive() instead of tracking its life.
//
// Time: a tween waits its delay, then plays its duration `loops` times. Value tweens
// read their start value when the delay is over (the object's value then, not at
// creation), and use OutQuad unless told otherwise; sequences default to Linear.
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

namespace detail {
class TweenCore;
}

using TweenCallback = std::function<void()>;

enum class LoopType {
  Restart,  // each loop starts again from the start value
  Yoyo,     // every second loop plays backwards
};

// Lets only one component of a vector tween change; the others keep the object's
// current values at every step.
enum class AxisConstraint { None, X, Y, Z };

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core);

  // True when the handle refers to a tween, killed or not.
  explicit operator bool() const { return core_ != nullptr; }
  bool operator==(const Tween& other) const { return core_ == other.core_; }

  // Settings. Delay and loops are fixed once the tween is inside a sequence.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops: -1 plays forever; 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Unscaled tweens advance on real time and ignore the time scale.
  Tween& SetUpdate(bool unscaled);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // With auto kill off a finished tween stays alive (paused at its end) for Restart or Goto.
  Tween& SetAutoKill(bool autoKill = true);
  // An opaque id (usually the animated object) for Tweens::Kill(target) and IsTweening.
  Tween& SetTarget(const void* target);
  // Vector tweens only: tween one axis, and/or round every written component.
  Tween& SetOptions(AxisConstraint axis, bool snapping = false);
  // Value tweens only: the end value given becomes the start, written at once, and the
  // tween plays back to the value the object has now.
  Tween& From(bool relative = false);

  Tween& OnStart(TweenCallback callback);     // once, when the delay is over
  Tween& OnUpdate(TweenCallback callback);    // after every step that moved it
  Tween& OnComplete(TweenCallback callback);  // when the last loop ends
  Tween& OnKill(TweenCallback callback);      // when it is killed, finished or not

  // Control. Tweens inside a sequence follow it; these calls on them are ignored
  // (Kill excepted). Calls made from the tween's own callbacks run after its step.
  Tween& Pause();
  Tween& Play();
  // Back to the start values and the start of the delay, playing.
  void Restart();
  // Jumps to the end values (for an endless tween: the end of its current loop), runs
  // OnComplete, and kills the tween unless auto kill is off.
  void Complete();
  // Renders the tween at `time` seconds after its delay (loops included).
  void Goto(float time, bool andPlay = false);
  // With complete, first does what Complete does.
  void Kill(bool complete = false);

  bool IsActive() const;  // not killed
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds played after the delay: over all loops, or within the current one.
  float Elapsed(bool includeLoops = true) const;
  // One loop, or all loops (infinity for an endless tween).
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;
  const void* Target() const;

  const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }

 protected:
  std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
