#pragma once
// The offer queue: offer popups show only over the main page. A request made elsewhere
// waits, and the main page opens at most one waiting offer at the end of each opening,
// and only when no popup is open then. Nothing is saved.
#include <deque>

#include "engine/Event.h"

class PushWindowsManager {
 public:
  enum class PopupType : int { SpecialOffer = 0, Instagram = 1, RateUs = 2, StarterPack = 3 };

  static std::deque<PopupType> WaitingPopups;
  // Raised each time the main page offers to show waiting popups, before the queue moves.
  static engine::Event<> CanShowPushWindow;

  static void Show(PopupType popupType);
  // From the main page at the end of its opening.
  static void OnCanShow();
  // Opens the popup of the type; RateUs opens nothing.
  static void OpenPopup(PopupType popupType);
};
