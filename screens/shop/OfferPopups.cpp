/*
 * Runs the two pack offers from opening to closing. A tap asks for the pack; once it is granted a
 * congratulation box opens, and closing that box sends the offer back in turn. The starter offer
 * listens to the purchase event itself, while the special offer hands a grant helper two callbacks
 * and passes its openings and taps on to it. Callbacks hold handles instead of raw pointers,
 * because a popup can be destroyed before they run.
 */
#include "screens/shop/OfferPopups.h"

#include <string>

#include "engine/Template.h"
#include "meta/shop/PurchaseManager.h"
#include "screens/shop/ShopOut.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"
#include "ui/views/BackManager.h"

using Tarnwick::UI::ViewParamPtr;

bool PackOfferPopup::IsShown = false;

void PackOfferPopup::OnCreate() {
  engine::Handle<PackOfferPopup> self(this);
  if (auto* b = _buyButton.Get())
    b->Click.Add([self] {
      if (PackOfferPopup* p = self.Get()) p->OnBuy();
    });
  // Subscribed once for the popup's whole life, so grants also arrive while the offer is closed;
  // OnPurchaseComplete filters those out by State, and OnDestroy removes the subscription.
  _grant = PurchaseManager::PurchaseComplete.Add([self](Pack pack) {
    if (PackOfferPopup* p = self.Get()) p->OnPurchaseComplete(pack);
  });
}

void PackOfferPopup::OnOpenStart(const ViewParamPtr&) {
  IsShown = true;
  // The same popup object can open again, so the flag starts afresh with each opening.
  _bought = false;
  // The pack is copied here, so the coins, character and price shown and the pack bought in OnBuy
  // stay the same one even if the current starter pack changes meanwhile.
  _pack = PurchaseManager::CurrentStarterPack;
  if (auto* t = _coinsCountText.Get())
    t->SetValue(std::to_string(PurchaseManager::GetCoinsValue(_pack)) + "<q=Coin>");
  const CharacterType character = PurchaseManager::GetCharacterType(_pack);
  _card.Show(_characterContainer.Get(), _characterName.Get(), character, gameObject()->layer(),
             CharacterTypeName(character));
  if (auto* b = _buyButton.Get()) b->PlayBounce(-0.5f, true);
  if (auto* t = _buyButtonText.Get()) t->SetValue(PurchaseManager::GetPackPrice(_pack));
  AnalyticsEvents::StarterPackShown(PackName(_pack));
}

void PackOfferPopup::OnBuy() {
  if (_bought || State != ViewState::Open) return;
  // Set before BuyPack, so a tap or a grant handled during that call already finds the pack taken.
  _bought = true;
  PurchaseManager::BuyPack(_pack);
}

void PackOfferPopup::OnPurchaseComplete(Pack pack) {
  // Only a grant made while the offer is on screen, and not a starter pack already had.
  if (!HasAnyBit(pack, kStarterPacksMask) || State != ViewState::Open || !PurchaseManager::LastGrantGiven())
    return;
  // Start point of the coin flight when the coin text is gone.
  engine::Vector3 from{0, 0, -9};
  if (auto* t = _coinsCountText.Get()) from = t->transform()->position();
  // Passing 0 makes this flight a show only: it credits nothing itself.
  ShopOut::Get().flyCoins(from, 0);
  engine::Handle<PackOfferPopup> self(this);
  // The offer stays open beneath the message and goes back only when the message closes. State is
  // checked again then, since the offer may have closed or been destroyed in between.
  ShowCongratulation(Texts::Messages::PurchaseComplete(), [self] {
    if (PackOfferPopup* p = self.Get(); p && p->State == ViewState::Open) p->BackPressed();
  });
}

void PackOfferPopup::OnCloseComplete() {
  _card.Clear();
  if (auto* b = _buyButton.Get()) b->BounceStop();
}

void PackOfferPopup::OnDestroy() {
  PurchaseManager::PurchaseComplete.Remove(_grant);
  _card.Clear();
  Popup::OnDestroy();
}

// --- SpecialOfferPopup -------------------------------------------------------------

void SpecialOfferPopup::OnCreate() {
  engine::Handle<SpecialOfferPopup> self(this);
  if (auto* b = _claimButton.Get())
    b->Click.Add([self] {
      if (SpecialOfferPopup* p = self.Get()) p->OnClaim();
    });
  // The first callback tells whether the offer is alive and on screen, the second shows the
  // congratulation. The second does not check State before showing the message, only before going
  // back once it closes.
  _grant = std::make_unique<OfferPopupGrant>(
      [self] {
        SpecialOfferPopup* p = self.Get();
        return p && p->State == ViewState::Open;
      },
      [self] {
        ShowCongratulation(Texts::Messages::PurchaseComplete(), [self] {
          if (SpecialOfferPopup* p = self.Get(); p && p->State == ViewState::Open) p->BackPressed();
        });
      });
}

void SpecialOfferPopup::OnOpenStart(const ViewParamPtr&) {
  if (_grant) _grant->Opened();
  if (auto* t = _priceText.Get()) t->SetValue(PurchaseManager::GetPackPrice(Pack::SpecialOffer));
  AnalyticsEvents::SpecialOfferShown();
}

void SpecialOfferPopup::OnClaim() {
  // A refused claim ends the tap here, with the offer left as it is.
  if (!_grant || !_grant->Claim()) return;
  // The congratulation is up by now, so this closes nothing; its closing closes the offer.
  Tarnwick::UI::BackManager::Back(this);
}

// Binds the field names to members. A pointer to an inherited member has the base class's type, so
// _container and CloseButton are cast to members of the popup being registered.
void RegisterOfferPopups() {
  using Tarnwick::UI::Popup;
  engine::ComponentRegistry::Register<PackOfferPopup>(
      "PackOfferPopup", [](engine::FieldTable<PackOfferPopup>& t) {
        t.Field("_container",
                static_cast<engine::Handle<engine::Transform> PackOfferPopup::*>(&Popup::_container))
            .Field("CloseButton", static_cast<engine::Handle<Tarnwick::UI::Button> PackOfferPopup::*>(
                                      &Tarnwick::UI::BasePopup::CloseButton))
            .Field("_buyButton", &PackOfferPopup::_buyButton)
            .Field("_buyButtonText", &PackOfferPopup::_buyButtonText)
            .Field("_characterContainer", &PackOfferPopup::_characterContainer)
            .Field("_characterName", &PackOfferPopup::_characterName)
            .Field("_coinsCountText", &PackOfferPopup::_coinsCountText);
      });
  engine::ComponentRegistry::Register<SpecialOfferPopup>(
      "SpecialOfferPopup", [](engine::FieldTable<SpecialOfferPopup>& t) {
        t.Field("_container",
                static_cast<engine::Handle<engine::Transform> SpecialOfferPopup::*>(&Popup::_container))
            .Field("CloseButton", static_cast<engine::Handle<Tarnwick::UI::Button> SpecialOfferPopup::*>(
                                      &Tarnwick::UI::BasePopup::CloseButton))
            .Field("_claimButton", &SpecialOfferPopup::_claimButton)
            .Field("_priceText", &SpecialOfferPopup::_priceText);
      });
}
