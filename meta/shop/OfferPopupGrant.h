#pragma once
// The special offer's side of its grant, apart from the popup's drawing: its claim is
// taken once per opening (a second tap during the closing message takes nothing), and
// its grant handler adds the offer's booster on every grant of the pack but shows the
// message and closes only a popup that is open, whoever took the pack.
#include <functional>

#include "engine/Event.h"
#include "meta/shop/Pack.h"

class OfferPopupGrant {
 public:
  // isOpen: the popup is open; showMessageThenClose: the congratulation whose closing
  // closes the popup through its back action.
  OfferPopupGrant(std::function<bool()> isOpen, std::function<void()> showMessageThenClose);
  ~OfferPopupGrant();
  OfferPopupGrant(const OfferPopupGrant&) = delete;
  OfferPopupGrant& operator=(const OfferPopupGrant&) = delete;

  // The popup has opened: its claim can be taken again.
  void Opened() { _claimed = false; }
  // The claim button: takes the pack unless this opening already did; false when refused.
  bool Claim();
  void OnPurchaseComplete(Pack pack);

 private:
  std::function<bool()> _isOpen;
  std::function<void()> _showMessageThenClose;
  engine::Subscription _handler;
  bool _claimed = false;
};
