#pragma once
// The main page's free chest: its button claims the chest through the controller, and
// its label counts the wait down or, once the chest can be claimed, says so (with the
// free-chest badge).
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"
#include "ui/core/Element.h"

class FreeChestView final : public Tarnwick::UI::Element {
 public:
  const char* TypeName() const override { return "FreeChestView"; }

  // The button on the same node when the template names none.
  engine::Handle<Tarnwick::UI::Button> _claimButton;
  engine::Handle<Tarnwick::UI::Text> _timerText;

  // "01:30:00" above an hour left, else "59:59".
  static std::string FormatTime(float secondsLeft);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnTick(float secondsLeft);
  void OnComplete();
  void OnStart();
  void RefreshIfClaimable();

  bool _bound = false;
  engine::Subscription _tick{}, _complete{}, _start{}, _language{};
};
