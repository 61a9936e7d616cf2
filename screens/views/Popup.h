#pragma once
// The game's popup base: the content container pops in with an overshoot and shrinks
// away when closed; the popup itself is only moved between the screen and its parking
// spot. Every popup of the game derives from it.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "ui/views/BasePopup.h"

namespace Tarnwick::UI {

class Popup : public BasePopup {
 public:
  static constexpr float kAnimationDuration = 0.3f;

  // The child holding the visible content; set in the template.
  engine::Handle<engine::Transform> _container;
  engine::Transform* Container() const { return _container.Get(); }

  // Load hook (before the first scene): the popup types and their template paths.
  static void Initialization();

  void OnDestroy() override;

 protected:
  void PlayAnimationOpen(View* previousView) override;
  void PlayAnimationClose(View* nextView) override;
  void BackPressed() override;

 private:
  // A new animation first finishes the one still running, so its completion (which
  // the stack waits on) is never lost.
  void FinishRunningAnimation();

  engine::Tween _animation;
};

}  // namespace Tarnwick::UI
