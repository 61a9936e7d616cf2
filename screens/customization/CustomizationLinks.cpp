/*
 * Builds one table of outgoing calls on first use and hands out a reference to it from then on.
 * The default entries mostly forward to a static manager call or a hook, so the screens depend on
 * the table and not on those managers. Popups and the main page are looked up by type name in the
 * view tables, which keeps their classes out of the includes here.
 */
#include "screens/customization/CustomizationLinks.h"

#include <set>

#include "core/RemoteData.h"
#include "engine/Log.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/run/LevelManager.h"
#include "meta/MetaHooks.h"
#include "meta/shop/PurchaseManager.h"
#include "meta/shop/Subscription.h"
#include "platform/ads/AdvertisementsController.h"
#include "platform/analytics/PrimaryAnalyticsProvider.h"
#include "screens/messages/MonologHelper.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"

namespace {

CustomizationLinks Defaults() {
  CustomizationLinks l;
  l.showVideo = [](std::function<void(bool)> completed, std::function<void()> unavailable) {
    AdvertisementsController::ShowVideo(std::move(completed), std::move(unavailable));
  };
  l.showNotAvailable = [] { MonologHelper::ShowNotAvailableMonolog(); };
  l.openShop = [](Tarnwick::UI::ViewParamPtr param) {
    OpenPopupByName("ShopPopup", std::move(param), false);
  };
  l.openChest = [] {
    // The hook is read when the entry is called, not when the table is built, so one set later is
    // still picked up; an unset hook does nothing.
    if (auto& open = MetaHooks::Get().OpenChestPopup) open();
  };
  l.reportPurchase = &PrimaryAnalyticsProvider::ReportPurchase;
  l.buyPack = [](Pack pack) { PurchaseManager::BuyPack(pack); };
  l.packPrice = [](CharacterType type) { return PurchaseManager::GetPackPrice(type); };
  l.setPlayButtonText = [](bool animated) {
    if (auto& text = GameplayHooks::Get().SetPlayButtonText) text(animated);
  };
  l.startGame = [] { LevelManager::StartGame(); };
  l.openMenu = [] {
    // By name: the main page's class is whichever the page table holds.
    for (const auto& [type, path] : Tarnwick::UI::BasePage::TypePath)
      if (type.Name() == "MainPage") {
        Tarnwick::UI::BasePage::Open(type);
        break;
      }
    // Stands after the loop, so the level closes even when the table holds no main page.
    LevelManager::CloseGame();
  };
  l.suggestRestoreLivesOnRestart = [] { return RemoteData::GetSuggestRestoreLivesOnRestart(); };
  l.subscriptionEnabled = [] { return static_cast<bool>(Subscription::Enabled); };
  return l;
}

}  // namespace

CustomizationLinks& CustomizationLinks::Get() {
  static CustomizationLinks links = Defaults();
  return links;
}

void CustomizationLinks::ResetForTests() {
  // Assigns into the existing object, so references already taken from Get() stay valid and see
  // the defaults again.
  Get() = Defaults();
}

void OpenPopupByName(const std::string& typeName, Tarnwick::UI::ViewParamPtr param, bool closeLast) {
  using Tarnwick::UI::BasePopup;
  for (const auto& [type, path] : BasePopup::TypePath) {
    // A matching name that is not registered is passed over, and the search goes on.
    if (type.Name() != typeName || !BasePopup::IsRegistered(type)) continue;
    // Moving the parameter inside the loop is fine because the return follows at once.
    BasePopup::Open(type, std::move(param), closeLast);
    return;
  }
  static std::set<std::string> logged;
  if (logged.insert(typeName).second)
    engine::Log::Warning("[Customization] " + typeName + " is not in the game yet");
}
