#pragma once
// A timeline of tweens and callbacks that plays as one tween. Build it before its first
// update; tweens added to it stop being updated on their own and follow the sequence.
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

  // After everything added so far.
  Sequence& Append(const Tween& tween);
  // At the same time as the last tween or callback added.
  Sequence& Join(const Tween& tween);
  // At `time` seconds from the sequence's start.
  Sequence& Insert(float time, const Tween& tween);
  Sequence& AppendCallback(TweenCallback callback);
  Sequence& InsertCallback(float time, TweenCallback callback);
  // Waits `seconds` after everything added so far.
  Sequence& AppendInterval(float seconds);

  // The settings of Tween, returning the sequence so building chains on.
  Sequence& SetEase(Ease ease) {
    Tween::SetEase(ease);
    return *this;
  }
  Sequence& SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return *this;
  }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
    Tween::SetLoops(loops, type);
    return *this;
  }
  Sequence& SetUpdate(bool unscaled) {
    Tween::SetUpdate(unscaled);
    return *this;
  }
  Sequence& SetAutoKill(bool autoKill = true) {
    Tween::SetAutoKill(autoKill);
    return *this;
  }
  Sequence& SetTarget(const void* target) {
    Tween::SetTarget(target);
    return *this;
  }
  Sequence& OnStart(TweenCallback callback) {
    Tween::OnStart(std::move(callback));
    return *this;
  }
  Sequence& OnUpdate(TweenCallback callback) {
    Tween::OnUpdate(std::move(callback));
    return *this;
  }
  Sequence& OnComplete(TweenCallback callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
  }
  Sequence& OnKill(TweenCallback callback) {
    Tween::OnKill(std::move(callback));
    return *this;
  }
  Sequence& Pause() {
    Tween::Pause();
    return *this;
  }
  Sequence& Play() {
    Tween::Play();
    return *this;
  }
};

}  // namespace engine
