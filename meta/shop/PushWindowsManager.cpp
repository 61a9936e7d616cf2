/*
 * Opens offer popups at once over the main page and otherwise queues them, first in, first out.
 * Show fills the queue and OnCanShow takes at most one entry per call; both end in OpenPopup,
 * which passes the type to a ShopSeams callback.
 */
#include "meta/shop/PushWindowsManager.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "meta/shop/ShopSeams.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"

std::deque<PushWindowsManager::PopupType> PushWindowsManager::WaitingPopups;
engine::Event<> PushWindowsManager::CanShowPushWindow;

namespace {

bool MainPageOpen() {
  auto& seam = ShopSeams::Get().IsMainPageOpen;
  if (seam) return seam();
  return Tarnwick::UI::BasePage::IsOpened<Tarnwick::UI::IMainPage>();
}

bool NoPopupOpen() {
  auto& seam = ShopSeams::Get().IsPopupStackEmpty;
  if (seam) return seam();
  return Tarnwick::UI::BasePopup::IsStackEmpty();
}

}  // namespace

void PushWindowsManager::Show(PopupType popupType) {
  // Checked before the page, so a type already waiting keeps its place and is neither queued twice
  // nor opened ahead of its turn.
  if (std::find(WaitingPopups.begin(), WaitingPopups.end(), popupType) != WaitingPopups.end()) return;
  if (MainPageOpen())
    OpenPopup(popupType);
  else
    WaitingPopups.push_back(popupType);
}

void PushWindowsManager::OnCanShow() {
  CanShowPushWindow();
  // A popup opened by a handler above counts as open.
  if (!NoPopupOpen() || WaitingPopups.empty()) return;
  PopupType next = WaitingPopups.front();
  // Removed before it opens, so a Show of the same type during the opening does not find it still
  // waiting.
  WaitingPopups.pop_front();
  OpenPopup(next);
}

void PushWindowsManager::OpenPopup(PopupType popupType) {
  switch (popupType) {
    case PopupType::SpecialOffer:
    case PopupType::Instagram:
    case PopupType::StarterPack:
      break;
    default:
      return;
  }
  auto& open = ShopSeams::Get().OpenOfferPopup;
  if (open)
    open(static_cast<int>(popupType));
  else
    engine::Log::Warning("[PushWindows] no offer popup to open for type " +
                         std::to_string(static_cast<int>(popupType)));
}
