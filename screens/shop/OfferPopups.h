#pragma once
// The two pack offers the offer queue opens over the main page: the starter pack chosen
// for this run (its coins, its character, its price; shown at most once a run) and the
// special offer (an unlimited coin booster).
#include <memory>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "meta/shop/OfferPopupGrant.h"
#include "meta/shop/Pack.h"
#include "screens/shop/CharacterCard.h"
#include "screens/views/Popup.h"
#include "text/component/Text.h"
#include "ui/core/AnimatedButton.h"
#include "ui/core/Button.h"

class PackOfferPopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "PackOfferPopup"; }
  // Set when the offer opens and never cleared: one showing per run.
  static bool IsShown;

  engine::Handle<AnimatedButton> _buyButton;
  engine::Handle<Tarnwick::UI::Text> _buyButtonText;
  engine::Handle<engine::Transform> _characterContainer;
  engine::Handle<Tarnwick::UI::Text> _characterName;
  engine::Handle<Tarnwick::UI::Text> _coinsCountText;

  Pack CurrentPack() const { return _pack; }
  const CharacterCard& Card() const { return _card; }
  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnCloseComplete() override;

 private:
  void OnBuy();
  void OnPurchaseComplete(Pack pack);

  Pack _pack = Pack::Undefined;
  // This opening's pack was taken: a tap during the closing message takes nothing.
  bool _bought = false;
  CharacterCard _card;
  engine::Subscription _grant;
};

class SpecialOfferPopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "SpecialOfferPopup"; }

  engine::Handle<Tarnwick::UI::Button> _claimButton;
  engine::Handle<Tarnwick::UI::Text> _priceText;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;

 private:
  void OnClaim();

  std::unique_ptr<OfferPopupGrant> _grant;
};
