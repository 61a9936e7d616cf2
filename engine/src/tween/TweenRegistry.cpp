/*
 * Keeps the list of stand-alone tweens, steps them on each Update and contains their failures.
 * Steps and control calls run inside Guarded, which marks the root busy, then runs the calls that
 * came in meanwhile; a throw ends in Fail, which logs it and kills that root only. Killed tweens
 * stay listed until a pass is over, when Compact takes them out and releases their functions.
 * Callbacks may add tweens during a pass, but a nested Update is refused.
 */
#include "TweenRegistry.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Log.h"

namespace engine::detail {
namespace {

// A fraction of a loop, so a position a rounding error past a boundary is not taken for the next
// loop.
constexpr double kEpsilon = 1e-9;
// Control calls that keep queueing more from their own callbacks stop after this many rounds.
constexpr int kMaxDeferredRounds = 16;

// The destructor lowers the count on a throw too; a count left raised would defer every later
// control call without running it.
struct BusyScope {
  explicit BusyScope(TweenCore& t) : tween(t) { ++tween.busy; }
  ~BusyScope() { --tween.busy; }
  TweenCore& tween;
};

// Sets the flags without running OnKill. It is needed after an OnKill has thrown, because KillNow
// then stops before reaching the remaining children.
void MarkKilled(TweenCore& tween) {
  tween.killed = true;
  tween.playing = false;
  tween.ForEachChild([](TweenCore& child) { MarkKilled(child); });
}

// A negative or non-finite frame time counts as 0, so a step never moves a tween backwards.
double Finite(double v) {
  return std::isfinite(v) && v > 0 ? v : 0;
}

}  // namespace

void StepTween(TweenCore& tween, double deltaTime) {
  if (tween.killed || tween.inSequence || !tween.playing || tween.complete) return;
  double step = Finite(deltaTime);
  if (tween.elapsedDelay < tween.delay) {
    tween.elapsedDelay += step;
    if (tween.elapsedDelay < tween.delay) return;
    // What is left of the frame after the delay goes into the tween. With a delay of 1, 0.9
    // already waited and a step of 0.25, the tween moves by 0.15.
    step = tween.elapsedDelay - tween.delay;
    tween.elapsedDelay = tween.delay;
  }
  // With no time passing, a running tween is not rendered again and OnUpdate stays quiet. A zero
  // step still gets through to start a tween or to finish one without length.
  if (tween.startFired && step <= 0 && tween.TotalDuration() > 0) return;
  tween.GotoPosition(tween.position + step);
  if (!tween.killed && tween.complete && tween.autoKill) tween.KillNow();
}

void CompleteTween(TweenCore& tween, bool thenAutoKill) {
  if (tween.killed) return;
  if (!tween.complete) {
    tween.elapsedDelay = tween.delay;
    double total = tween.TotalDuration();
    if (total == TweenCore::kInfinity) {
      // Endless: finish the loop under way, on a forward pass so the end values show.
      double d = tween.LoopDuration();
      // An infinite total implies d > 0, so the division holds. With 2-second loops, position 5 is
      // in loop 2 and completes at 6. For Yoyo, position 3 is in loop 1, a backward pass, so loop
      // 2 is used and it also completes at 6.
      double loop = tween.position > 0 ? std::ceil(tween.position / d - kEpsilon) - 1 : 0;
      if (tween.loopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0) loop += 1;
      tween.GotoPosition((loop + 1) * d, true);
    } else {
      tween.GotoPosition(total);
    }
  }
  // Reached for an already complete tween as well, which is then killed if autoKill is set.
  if (thenAutoKill && !tween.killed && tween.complete && tween.autoKill) tween.KillNow();
}

TweenRegistry& TweenRegistry::Get() {
  static TweenRegistry registry;
  return registry;
}

TweenRegistry::~TweenRegistry() {
  // At exit no callback runs; dropping the functions frees tweens that capture their own handles.
  for (auto& tween : tweens_) tween->Release();
}

void TweenRegistry::Add(std::shared_ptr<TweenCore> tween) {
  // Overwrites whatever ease the core had, so a creator wanting another must set it after Add.
  tween->ease = defaultEase;
  tweens_.push_back(std::move(tween));
}

void TweenRegistry::Update(double deltaTime, double unscaledDeltaTime) {
  if (updating_) {
    Log::Warning("[Tweens] Update called from inside a tween callback; ignored");
    return;
  }
  updating_ = true;
  // Tweens made by callbacks during this pass land past `count` and wait for the next one.
  size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy of the pointer, not a reference: a callback that adds a tween can reallocate the
    // list.
    std::shared_ptr<TweenCore> tween = tweens_[i];
    if (tween->killed || tween->inSequence) continue;
    double step = tween->unscaled ? unscaledDeltaTime : deltaTime;
    Guarded(tween, [&tween, step] { StepTween(*tween, step); });
  }
  updating_ = false;
  Compact();
}

void TweenRegistry::Run(const std::shared_ptr<TweenCore>& tween, std::function<void()> call) {
  std::shared_ptr<TweenCore> root = tween->Root();
  // The root's count covers the whole tree, so a call on a child also waits while its sequence
  // steps.
  if (root->busy > 0) {
    root->deferred.push_back(std::move(call));
    return;
  }
  Guarded(root, call);
}

void TweenRegistry::KillQuietly(const std::shared_ptr<TweenCore>& tween) {
  try {
    tween->KillNow();
  } catch (const std::exception& e) {
    Log::Error(Str("[Tweens] OnKill failed: ", e.what()));
    MarkKilled(*tween);
  } catch (...) {
    Log::Error("[Tweens] OnKill failed");
    MarkKilled(*tween);
  }
}

std::vector<std::shared_ptr<TweenCore>> TweenRegistry::Live() const {
  std::vector<std::shared_ptr<TweenCore>> live;
  for (const auto& tween : tweens_) {
    if (!tween->killed && !tween->inSequence) live.push_back(tween);
  }
  return live;
}

void TweenRegistry::Guarded(const std::shared_ptr<TweenCore>& root, const std::function<void()>& call) {
  try {
    {
      BusyScope busy(*root);
      call();
    }
    for (int round = 0; round < kMaxDeferredRounds && !root->deferred.empty(); ++round) {
      // Taken out first, because these calls may queue more while the loop walks them; the new
      // ones wait for the next round.
      std::vector<std::function<void()>> calls = std::move(root->deferred);
      root->deferred.clear();
      for (auto& deferred : calls) {
        BusyScope busy(*root);
        deferred();
      }
    }
    // Calls still queued after the last round are dropped, not kept for the next frame.
    root->deferred.clear();
  } catch (const std::exception& e) {
    Fail(root, e.what());
  } catch (...) {
    Fail(root, "unknown error");
  }
}

void TweenRegistry::Fail(const std::shared_ptr<TweenCore>& root, const char* what) {
  Log::Error(Str("[Tweens] A tween failed and was killed (target ", root->target, "): ", what));
  // Calls queued before the failure must not run on a tween that is being killed.
  root->deferred.clear();
  KillQuietly(root);
}

void TweenRegistry::Compact() {
  std::vector<std::shared_ptr<TweenCore>> dead;
  auto keep = tweens_.begin();
  for (auto it = tweens_.begin(); it != tweens_.end(); ++it) {
    // A tween that has joined a sequence leaves this list without Release, since its functions are
    // still needed for rendering.
    if ((*it)->killed && !(*it)->inSequence) {
      dead.push_back(std::move(*it));
    } else if (!(*it)->inSequence) {
      *keep++ = std::move(*it);
    }
  }
  tweens_.erase(keep, tweens_.end());
  // Released only once the list is settled, because dropping a function destroys what it captured
  // and may run other code.
  for (auto& tween : dead) tween->Release();
}

}  // namespace engine::detail
