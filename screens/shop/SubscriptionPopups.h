#pragma once
// The two pages that present the subscription: the full-screen popup and the page at the
// end of the intro slides. Their start button takes the subscription pack, which closes
// the page; both hide the button while the VIP switch is on.
#include <vector>

#include "engine/Object.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Sequence.h"
#include "meta/shop/Pack.h"
#include "screens/settings/TextScroll.h"
#include "screens/views/FullscreenPopup.h"
#include "screens/views/Popup.h"
#include "text/component/Text.h"
#include "ui/core/AnimatedButton.h"
#include "ui/core/Button.h"
#include "ui/core/CameraAnchor.h"

class SubscriptionPopup final : public Tarnwick::UI::FullscreenPopup {
 public:
  const char* TypeName() const override { return "SubscriptionPopup"; }

  engine::Handle<Tarnwick::UI::Text> _infoText;
  engine::Handle<Tarnwick::UI::Text> _priceText;
  engine::Handle<Tarnwick::UI::Button> _startButton;
  // The terms text under the offer; each opening starts it from the top.
  engine::Handle<TextScroll> _scroll;

  void Refresh();
  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnCloseComplete() override;

 private:
  void OnStart();

  engine::Subscription _activated, _deactivated, _grant;
};

class ChainSubscriptionPopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "ChainSubscriptionPopup"; }
  static constexpr const char* ComicsShownKey = "ComicsShown";

  engine::Handle<Tarnwick::UI::Text> _priceText;
  engine::Handle<AnimatedButton> _startButton;
  engine::Handle<Tarnwick::UI::Text> _headerText;
  std::vector<engine::Handle<Tarnwick::UI::Text>> _texts;
  engine::Handle<Tarnwick::UI::CameraAnchor> _leftAnchor;
  engine::Handle<TextScroll> _scroll;

  void Refresh();
  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnOpenComplete() override;
  void OnCloseStart() override;
  void OnCloseComplete() override;
  // The content slides and fades in line by line, and out in reverse.
  void PlayAnimationOpen(View* previousView) override;
  void PlayAnimationClose(View* nextView) override;

 private:
  void OnStart();
  void FinishAnimation();

  float _openTime = 0;
  engine::Sequence _animation;
  engine::Subscription _activated, _deactivated, _grant;
};
