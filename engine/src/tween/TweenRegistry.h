#pragma once
// The list of stand-alone tweens and the guarded stepping behind Tweens. Internal.
#include <functional>
#include <memory>
#include <vector>

#include "TweenCore.h"

namespace engine::detail {

class TweenRegistry {
 public:
  static TweenRegistry& Get();
  ~TweenRegistry();

  void Add(std::shared_ptr<TweenCore> tween);
  void Update(double deltaTime, double unscaledDeltaTime);

  // Runs a control call on a tween: deferred until after the step when its stand-alone
  // tween is stepping, otherwise at once. A throw is logged and kills that tween.
  void Run(const std::shared_ptr<TweenCore>& tween, std::function<void()> call);
  // Kills at once without completing; a throwing OnKill is logged.
  void KillQuietly(const std::shared_ptr<TweenCore>& tween);

  // Stand-alone tweens not killed, in creation order (a copy: callbacks may add more).
  std::vector<std::shared_ptr<TweenCore>> Live() const;

  Ease defaultEase = Ease::OutQuad;

 private:
  void Guarded(const std::shared_ptr<TweenCore>& root, const std::function<void()>& call);
  void Fail(const std::shared_ptr<TweenCore>& root, const char* what);
  void Compact();

  std::vector<std::shared_ptr<TweenCore>> tweens_;
  bool updating_ = false;
};

// Stand-alone control steps, run through TweenRegistry::Run.
void StepTween(TweenCore& tween, double deltaTime);
void CompleteTween(TweenCore& tween, bool thenAutoKill);

}  // namespace engine::detail
