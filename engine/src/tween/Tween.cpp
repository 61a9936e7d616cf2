/*
 * The handle that game code holds on a tween. Each setter checks that the core exists and is not
 * killed, then writes straight into it; on an empty or dead handle it does nothing and still
 * returns itself, so chains keep working. From, Restart, Complete, Goto and a completing Kill can
 * move the tween, so they go through TweenRegistry::Run, which holds them back while the tween's
 * root is stepping. Delay, loops and playback calls are refused with a warning inside a sequence,
 * whereas ease, target and callbacks can still be set there.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "TweenCore.h"
#include "TweenRegistry.h"
#include "engine/Log.h"

namespace engine {
namespace {

using detail::TweenCore;
using detail::TweenRegistry;

// Timing of a tween inside a sequence was fixed when it was placed.
bool Placed(const TweenCore& core, const char* call) {
  if (!core.inSequence) return false;
  Log::Warning(Str("[Tweens] ", call, " is ignored on a tween inside a sequence"));
  return true;
}

// NaN, infinite and negative times all become 0, so the delay comparisons in the stepping code
// always get an ordinary number.
double Seconds(float v) {
  return std::isfinite(v) && v > 0 ? v : 0.0;
}

}  // namespace

Tween::Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

Tween& Tween::SetEase(Ease ease) {
  if (IsActive()) core_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (IsActive() && !Placed(*core_, "SetDelay")) core_->delay = Seconds(seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (IsActive() && !Placed(*core_, "SetLoops")) {
    // TotalDuration reads a negative count as endless, and at least one loop must run: -5 is
    // stored as -1, 0 as 1, and 3 stays 3.
    core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  if (IsActive()) core_->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (IsActive()) core_->relative = relative;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (IsActive()) core_->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  if (IsActive()) core_->target = target;
  return *this;
}

Tween& Tween::SetOptions(AxisConstraint axis, bool snapping) {
  if (IsActive()) core_->SetOptions(axis, snapping);
  return *this;
}

Tween& Tween::From(bool relative) {
  if (!IsActive()) return *this;
  // This tests startFired rather than started because MakeFrom itself may set started before the
  // tween has run.
  if (core_->startFired) {
    Log::Warning("[Tweens] From is ignored on a tween that has started");
    return *this;
  }
  // The lambda keeps its own reference: a deferred call can run after this handle has gone.
  auto core = core_;
  TweenRegistry::Get().Run(core, [core, relative] { core->MakeFrom(relative); });
  return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
  if (IsActive()) core_->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
  if (IsActive()) core_->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
  if (IsActive()) core_->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
  if (IsActive()) core_->onKill = std::move(callback);
  return *this;
}

Tween& Tween::Pause() {
  if (IsActive() && !Placed(*core_, "Pause")) core_->playing = false;
  return *this;
}

Tween& Tween::Play() {
  if (IsActive() && !Placed(*core_, "Play")) core_->playing = true;
  return *this;
}

void Tween::Restart() {
  if (!IsActive() || Placed(*core_, "Restart")) return;
  auto core = core_;
  TweenRegistry::Get().Run(core, [core] {
    // Checked again because a deferred call may run after a callback has killed the tween.
    if (core->killed) return;
    // Rewind leaves started and startFired set, so the start values are kept and OnStart does not
    // run a second time. The delay is waited out again.
    core->Rewind();
    core->elapsedDelay = 0;
    core->playing = true;
  });
}

void Tween::Complete() {
  if (!IsActive() || Placed(*core_, "Complete")) return;
  auto core = core_;
  TweenRegistry::Get().Run(core, [core] { detail::CompleteTween(*core, true); });
}

void Tween::Goto(float time, bool andPlay) {
  if (!IsActive() || Placed(*core_, "Goto")) return;
  auto core = core_;
  // Only the lower end is handled here; GotoPosition caps the time at the total.
  double to = std::isfinite(time) ? std::max(0.0f, time) : 0.0;
  TweenRegistry::Get().Run(core, [core, to, andPlay] {
    if (core->killed) return;
    // Counts the delay as served, otherwise the next step would still wait for it.
    core->elapsedDelay = core->delay;
    core->GotoPosition(to);
    core->playing = andPlay;
    if (!core->killed && core->complete && core->autoKill) core->KillNow();
  });
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  auto core = core_;
  if (!complete) {
    // This runs at once, even in the middle of a step; GotoPosition looks at killed after each
    // callback and stops there.
    TweenRegistry::Get().KillQuietly(core);
    return;
  }
  TweenRegistry::Get().Run(core, [core] {
    if (core->killed) return;
    if (core->inSequence) {
      core->GotoPosition(core->TotalDuration());
    } else {
      // No auto-kill is asked for, since the KillNow below follows whatever autoKill says.
      detail::CompleteTween(*core, false);
    }
    core->KillNow();
  });
}

bool Tween::IsActive() const {
  return core_ && !core_->killed;
}

bool Tween::IsPlaying() const {
  if (!IsActive()) return false;
  // Playback calls are refused on a child, so its own playing flag says nothing; the root decides.
  if (core_->inSequence) {
    auto root = core_->Root();
    return !root->killed && root->playing && !root->complete && !core_->complete;
  }
  return core_->playing && !core_->complete;
}

bool Tween::IsComplete() const {
  return core_ && core_->complete;
}

float Tween::Elapsed(bool includeLoops) const {
  if (!core_) return 0;
  double position = core_->position;
  if (includeLoops) return static_cast<float>(position);
  double d = core_->LoopDuration();
  if (d <= 0 || position <= 0) return 0;
  // A position on a boundary belongs to the loop it ends. With 2-second loops, position 4 gives
  // loop 1 and returns 2, not 0; position 5 gives loop 2 and returns 1.
  double loop = std::ceil(position / d - 1e-9) - 1;
  return static_cast<float>(position - loop * d);
}

float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0;
  // An endless tween reports infinity when loops are included.
  return static_cast<float>(includeLoops ? core_->TotalDuration() : core_->LoopDuration());
}

int Tween::CompletedLoops() const {
  return core_ ? core_->CompletedLoopCount() : 0;
}

const void* Tween::Target() const {
  return core_ ? core_->target : nullptr;
}

}  // namespace engine
