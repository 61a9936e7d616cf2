/*
 * Wires the daily popups' outward calls to the game's ads, coin effect and popup table. One shared
 * set is built on first use, handed out by reference so its members can be replaced, and put back
 * by Reset.
 */
#include "screens/daily/DailyCalls.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/effects/FlyingCoinsFx.h"
#include "meta/MetaHooks.h"
#include "platform/ads/AdvertisementsController.h"
#include "screens/messages/MonologHelper.h"
#include "ui/views/BasePopup.h"
#include "ui/views/ViewParam.h"

namespace {

DailyCalls Defaults() {
  DailyCalls c;
  c.showVideo = [](std::function<void(bool)> completed, std::function<void()> onUnavailable) {
    if (!onUnavailable) onUnavailable = [] { MonologHelper::ShowNotAvailableMonolog(); };
    AdvertisementsController::ShowVideo(std::move(completed), std::move(onUnavailable));
  };
  c.flyCoins = [](engine::Vector3 from, engine::Vector3 to, int coins, std::function<void()> done) {
    FlyingCoinsFx::Play(from, to, LayerHelper::MessageBox, std::move(done), coins);
  };
  c.openChest = [](bool doubled) {
    using Tarnwick::UI::BasePopup;
    // By its name in the popup table, so the chest popup is reached once it is in the game.
    for (const auto& [type, path] : BasePopup::TypePath) {
      // Entries that are merely listed but not registered are passed over. If none fits, the
      // MetaHooks callback is tried, and failing that only a warning is logged.
      if (type.Name() != "ChestPopup" || !BasePopup::IsRegistered(type)) continue;
      BasePopup::Open(type, Tarnwick::UI::MakeViewParam("DoubleReward", doubled), false);
      return;
    }
    if (MetaHooks::Get().OpenChestPopup) {
      MetaHooks::Get().OpenChestPopup();
      return;
    }
    engine::Log::Warning("[DailyBonusPopup] ChestPopup is not in the game yet; the chest is not opened");
  };
  return c;
}

}  // namespace

DailyCalls& DailyCalls::Out() {
  static DailyCalls calls = Defaults();
  return calls;
}

void DailyCalls::Reset() {
  // Assigns into the same object, so references obtained earlier from Out() stay valid and see the
  // defaults.
  Out() = Defaults();
}
