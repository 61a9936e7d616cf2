/*
 * Creates tweens and sequences and offers control over many at once, by target or for all. New
 * cores go into the registry immediately and are stepped from its next pass, which Install ties to
 * the frame's AfterUpdate phase. The bulk calls first gather shared pointers and then act through
 * ordinary Tween handles, so callbacks may add or kill tweens while the gathered list is walked.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "SequenceCore.h"
#include "TweenRegistry.h"
#include "ValueTweener.h"
#include "engine/Application.h"
#include "engine/Time.h"

namespace engine {
namespace detail {
namespace {

// A bad duration becomes 0, which makes the tween jump to its end on its first step.
double Seconds(float v) {
  return std::isfinite(v) && v > 0 ? v : 0.0;
}

// Every tween with this target, searched inside sequences too; a match's children are
// not listed again since killing it takes them along.
void Collect(TweenCore& tween, const void* target, std::vector<std::shared_ptr<TweenCore>>& out) {
  if (tween.killed) return;
  // A match on a sequence returns the sequence itself; only when it does not match are its
  // children searched.
  if (tween.target == target) {
    out.push_back(tween.shared_from_this());
    return;
  }
  tween.ForEachChild([&](TweenCore& child) { Collect(child, target, out); });
}

std::vector<std::shared_ptr<TweenCore>> WithTarget(const void* target) {
  std::vector<std::shared_ptr<TweenCore>> found;
  // A null target means "no target", never "every untargeted tween".
  if (target == nullptr) return found;
  for (auto& tween : TweenRegistry::Get().Live()) Collect(*tween, target, found);
  return found;
}

}  // namespace

// The getter is not called here but at the first render, so settings chained onto the returned
// handle are in place before any value is read.
template <typename T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  auto core = std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), end, Seconds(duration));
  TweenRegistry::Get().Add(core);
  return Tween(core);
}

// The template body is visible only in this source file, so each usable type needs an
// instantiation here. A new type also needs its own branch in ValueTweener's Lerp, whose last
// branch expects x, y, width and height.
template Tween MakeValueTween<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween MakeValueTween<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween MakeValueTween<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2,
                                       float);
template Tween MakeValueTween<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3,
                                       float);
template Tween MakeValueTween<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween MakeValueTween<Rect>(std::function<Rect()>, std::function<void(Rect)>, Rect, float);

Tween MakeAlphaTween(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                     float duration) {
  // The zero red, green and blue never reach the object: with SetAlphaOnly, Write replaces them by
  // the object's current ones.
  auto core = std::make_shared<ValueTweener<Color>>(std::move(getter), std::move(setter),
                                                    Color(0, 0, 0, endAlpha), Seconds(duration));
  core->SetAlphaOnly();
  TweenRegistry::Get().Add(core);
  return Tween(core);
}

Sequence MakeSequence() {
  auto core = std::make_shared<SequenceCore>();
  // Add writes the default ease into the core, so the sequence's own ease has to be set after it.
  TweenRegistry::Get().Add(core);
  // Sequences run on their own time line; the default ease is for value tweens.
  core->ease = Ease::Linear;
  return Sequence(core);
}

}  // namespace detail

using detail::TweenRegistry;

void Tweens::Init() {
  TweenRegistry::Get().defaultEase = Ease::OutQuad;
}

void Tweens::Install() {
  // A second handler would step every tween twice per frame, doubling its speed.
  static bool installed = false;
  if (installed) return;
  installed = true;
  Application::AddPhaseHandler(FramePhase::AfterUpdate,
                               [] { Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()); });
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
  TweenRegistry::Get().Update(deltaTime, unscaledDeltaTime);
}

int Tweens::Kill(const void* target, bool complete) {
  auto found = detail::WithTarget(target);
  // An earlier OnKill may already have killed a later entry; that Kill then does nothing, but the
  // entry still counts in the result.
  for (auto& core : found) Tween(core).Kill(complete);
  return static_cast<int>(found.size());
}

// The count covers stand-alone tweens only, so it can be lower than what Kill returns for the same
// target.
int Tweens::Complete(const void* target) {
  int count = 0;
  for (auto& core : detail::WithTarget(target)) {
    // A tween inside a sequence finishes with its sequence.
    if (core->inSequence) continue;
    Tween(core).Complete();
    ++count;
  }
  return count;
}

// Paused tweens count, and so do finished ones whose auto-kill is off, because the search leaves
// out only killed tweens.
bool Tweens::IsTweening(const void* target) {
  return !detail::WithTarget(target).empty();
}

int Tweens::KillAll(bool complete) {
  // Live lists stand-alone tweens only; a sequence takes its children along when killed.
  auto live = TweenRegistry::Get().Live();
  for (auto& core : live) Tween(core).Kill(complete);
  return static_cast<int>(live.size());
}

int Tweens::ActiveCount() {
  return static_cast<int>(TweenRegistry::Get().Live().size());
}

void Tweens::SetDefaultEase(Ease ease) {
  // Applies to tweens added from now on, as Add copies the value into each core.
  TweenRegistry::Get().defaultEase = ease;
}

Ease Tweens::DefaultEase() {
  return TweenRegistry::Get().defaultEase;
}

}  // namespace engine
