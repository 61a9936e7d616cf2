/*
 * Links one offer popup to the shop's grant event: Claim buys the pack, and the event brings the
 * result to OnPurchaseComplete. The handler stays subscribed for the object's whole life, so
 * grants started elsewhere reach it too.
 */
#include "meta/shop/OfferPopupGrant.h"

#include "engine/Log.h"
#include "meta/shop/PurchaseManager.h"
#include "meta/shop/ShopSeams.h"

OfferPopupGrant::OfferPopupGrant(std::function<bool()> isOpen, std::function<void()> showMessageThenClose)
    : _isOpen(std::move(isOpen)), _showMessageThenClose(std::move(showMessageThenClose)) {
  _handler = PurchaseManager::PurchaseComplete.Add([this](Pack pack) { OnPurchaseComplete(pack); });
}

OfferPopupGrant::~OfferPopupGrant() {
  // The handler captures this, so it must not outlive the object.
  PurchaseManager::PurchaseComplete.Remove(_handler);
}

bool OfferPopupGrant::Claim() {
  if (_claimed || !(_isOpen && _isOpen())) {
    engine::Log::Warning("[SpecialOffer] claim refused: already taken or the offer is not open");
    return false;
  }
  // Set before BuyPack, so a claim made from a handler during the grant is already refused.
  _claimed = true;
  PurchaseManager::BuyPack(Pack::SpecialOffer);
  return true;
}

void OfferPopupGrant::OnPurchaseComplete(Pack pack) {
  if (pack != Pack::SpecialOffer || !PurchaseManager::LastGrantGiven()) return;
  if (auto& add = ShopSeams::Get().AddSpecialOfferBooster)
    add();
  else
    engine::Log::Warning("[SpecialOffer] no boosters manager to add the offer's booster");
  // A closed popup must not run its back action (it would close whatever is on top).
  if (_isOpen && _isOpen() && _showMessageThenClose) _showMessageThenClose();
}
