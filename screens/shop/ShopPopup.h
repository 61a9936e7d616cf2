#pragma once
// The shop: coin packs taken at once and a video worth 400 coins. Opened from the coin
// counter, or with "ShowBounce" when the player lacks coins (the entries then bounce one
// after the other), and with "CloseComplete" when the opener wants a call once it closed.
#include <functional>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "meta/shop/Pack.h"
#include "screens/views/Popup.h"
#include "text/component/Text.h"
#include "ui/core/AnimatedButton.h"
#include "ui/core/Button.h"
#include "ui/core/Element.h"

class ShopPopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "ShopPopup"; }

  static constexpr int CoinsByVideo = 400;
  // A std::function<void()> run once the shop has closed.
  static constexpr const char* CloseCompleteAction = "CloseComplete";
  // Its presence (any value) asks the entries to bounce.
  static constexpr const char* ShowBounce = "ShowBounce";

  // Raised when an opening that asked for the bounce has completed.
  static engine::Event<> BounceShown;

  engine::Handle<Tarnwick::UI::Button> _videoButton;
  engine::Handle<Tarnwick::UI::Text> _videoRewardText;
  engine::Handle<engine::GameObject> _coinsFx;

  bool NeedShowBounce() const { return _needShowBounce; }
  // A video was asked for and has not answered: a second tap asks for nothing.
  bool IsWatchingVideo() const { return _watchingVideo; }
  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnOpenComplete() override;
  void OnCloseComplete() override;

 private:
  void OnVideoClick();
  void OnPurchaseComplete(Pack pack);

  static std::function<void()> _closeComplete;
  bool _needShowBounce = false;
  bool _watchingVideo = false;
  engine::Subscription _grant;
};

// One entry of the shop: its pack's price and coins; a tap takes the pack.
class PackElement final : public Tarnwick::UI::Element {
 public:
  Pack _packId = Pack::Coins1;
  engine::Handle<Tarnwick::UI::Text> _currencyText;
  engine::Handle<Tarnwick::UI::Text> _infoText;
  engine::Handle<AnimatedButton> _button;

  // The delay of this entry's bounce, so the entries bounce one after the other.
  float BounceDelay() const;
  void Refresh();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscription _grant, _bounce, _language;
};
