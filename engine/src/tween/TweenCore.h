#pragma once
// The state and timing shared by value tweens and sequences. Internal to the engine.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::detail {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  // A child's time before anything was rendered (or after a rewind).
  static constexpr double kRewound = -1;
  static constexpr double kInfinity = std::numeric_limits<double>::infinity();

  virtual ~TweenCore() = default;

  // Settings.
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool autoKill = true;
  bool unscaled = false;
  bool relative = false;
  const void* target = nullptr;
  TweenCallback onStart, onUpdate, onComplete, onKill;

  // State.
  bool killed = false;
  bool playing = true;
  bool complete = false;
  bool started = false;     // start values taken
  bool startFired = false;  // OnStart ran
  bool dirty = false;       // rendered since the last rewind
  double elapsedDelay = 0;  // stand-alone tweens only; a sequence places its children's delays
  double position = 0;      // seconds after the delay, over all loops
  bool inSequence = false;
  std::weak_ptr<TweenCore> parent;
  double sequenceTime = kRewound;               // the last time (delay included) the parent rendered
  int busy = 0;                                 // > 0 while this stand-alone tween is stepping
  std::vector<std::function<void()>> deferred;  // control calls made during the step

  virtual double LoopDuration() const = 0;
  double TotalDuration() const;
  int CompletedLoopCount() const;

  // Renders at `to` (seconds after the delay, clamped to the total): takes the start
  // values first if needed, then runs OnStart, OnUpdate and OnComplete as they fall.
  // With forceComplete (endless tweens being completed) `to` counts as the end.
  void GotoPosition(double to, bool forceComplete = false);
  // Renders as a sequence child at `time` seconds (delay included) from its insertion.
  void GotoInSequence(double time);
  // Back to the start values without callbacks (a sequence looping or restarting).
  void Rewind();

  // Marks this tween and everything inside it killed and runs their OnKill. Does not complete.
  void KillNow();
  // Drops every function held, breaking any cycle through a captured handle. Only once killed
  // and never while one of them may be running.
  virtual void Release();

  // The stand-alone tween this one belongs to (itself when not in a sequence).
  std::shared_ptr<TweenCore> Root();

  // Hooks of the concrete kinds.
  virtual void Startup() = 0;
  virtual void Advance(double from, double to) = 0;
  virtual void RewindValues() = 0;
  virtual void SetOptions(AxisConstraint, bool) {}
  virtual void MakeFrom(bool) {}
  virtual void ForEachChild(const std::function<void(TweenCore&)>&) {}
  virtual bool IsSequence() const { return false; }

 protected:
  // Runs a callback of this tween. A copy runs, so the callback may replace or clear itself.
  static void Invoke(const TweenCallback& callback);
};

}  // namespace engine::detail
