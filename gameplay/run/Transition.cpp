#include "gameplay/run/Transition.h"

#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "ui/core/Control.h"  // InputManager.h needs it complete
#include "ui/core/InputManager.h"
#include "ui/core/Recycler.h"

int Transition::_running = 0;

namespace {
void SetInput(bool enabled) {
  if (auto* input = Tarnwick::UI::InputManager::Instance()) input->SetIsInputEnabled(enabled);
}
}  // namespace

void RegisterTransition() {
  engine::ComponentRegistry::Register<Transition>("Transition");
}

void Transition::Play(std::function<void()> onAppear, std::function<void()> onComplete) {
  ++_running;
  SetInput(false);
  SetPosition({-55, 0, -10});
  engine::Handle<Transition> self(this);
  engine::TransformTweens::DOMoveX(transform(), 0, kHalfDuration)
      .OnComplete([self, onAppear = std::move(onAppear), onComplete = std::move(onComplete)] {
        if (onAppear) onAppear();
        Transition* t = self.Get();
        if (!t) {
          // The panel went away under us: still give input back and finish the caller's work.
          if (--_running == 0) SetInput(true);
          if (onComplete) onComplete();
          return;
        }
        engine::TransformTweens::DOMoveX(t->transform(), 55, kHalfDuration).OnComplete([self, onComplete] {
          // Several panels may slide at once: the first to end must not unblock input
          // while another still covers the screen.
          if (--_running == 0) SetInput(true);
          if (onComplete) onComplete();
          if (Transition* t = self.Get()) Tarnwick::UI::Recycler::Release(t);
        });
      });
}
