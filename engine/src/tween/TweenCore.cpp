/*
 * Moves a tween along its time line and fires its callbacks, while the concrete kinds supply the
 * values through Startup, Advance and RewindValues. Forward and backward rendering both end in
 * GotoPosition; a sequence child gets there through GotoInSequence, which takes off the delay
 * first. A callback may kill the tween, so killed is tested again before each further step.
 */
#include "TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

double TweenCore::TotalDuration() const {
  double d = LoopDuration();
  // A tween with no length finishes at its first step, loops or not.
  if (d <= 0) return 0;
  if (loops < 0) return kInfinity;
  return d * std::max(loops, 1);
}

int TweenCore::CompletedLoopCount() const {
  double d = LoopDuration();
  if (d <= 0) return complete ? 1 : 0;
  // The slack absorbs rounding: with 2-second loops, position 5.9999999999 still counts as 3
  // loops.
  return static_cast<int>(std::floor(position / d + 1e-9));
}

void TweenCore::GotoPosition(double to, bool forceComplete) {
  if (killed) return;
  if (!started) {
    started = true;
    Startup();
    if (killed) return;
  }
  if (!startFired) {
    startFired = true;
    Invoke(onStart);
    if (killed) return;
  }
  double total = TotalDuration();
  to = std::clamp(to, 0.0, total);
  double from = position;
  // Stored before Advance, so a setter that asks for the position sees the new one.
  position = to;
  Advance(from, to);
  dirty = true;
  if (killed) return;
  Invoke(onUpdate);
  if (killed) return;
  bool atEnd = forceComplete || (total != kInfinity && to >= total);
  if (!atEnd) {
    // Leaving the end clears the flag, so OnComplete fires again on the next arrival but not while
    // the tween stays there.
    complete = false;
  } else if (!complete) {
    complete = true;
    Invoke(onComplete);
  }
}

void TweenCore::GotoInSequence(double time) {
  // With a delay of 1, time 0.5 gives -0.5 and the child is put back; time 1.5 renders position
  // 0.5.
  double t = time - delay;
  if (t < 0) {
    Rewind();
    sequenceTime = time;
    return;
  }
  sequenceTime = time;
  GotoPosition(t);
}

void TweenCore::Rewind() {
  // Only what has moved is written back, so untouched children never fight over a property.
  if (started && dirty) RewindValues();
  dirty = false;
  position = 0;
  complete = false;
  sequenceTime = kRewound;
}

void TweenCore::KillNow() {
  if (killed) return;
  // Set before anything else runs, so a Kill from inside an OnKill returns at once. Children run
  // their OnKill before this tween does.
  killed = true;
  playing = false;
  ForEachChild([](TweenCore& child) { child.KillNow(); });
  Invoke(onKill);
}

void TweenCore::Release() {
  onStart = nullptr;
  onUpdate = nullptr;
  onComplete = nullptr;
  onKill = nullptr;
  deferred.clear();
}

std::shared_ptr<TweenCore> TweenCore::Root() {
  std::shared_ptr<TweenCore> root = shared_from_this();
  while (auto up = root->parent.lock()) root = up;
  return root;
}

void TweenCore::Invoke(const TweenCallback& callback) {
  if (!callback) return;
  TweenCallback copy = callback;
  copy();
}

}  // namespace engine::detail
