/*
 * Supplies the default outside calls of the shop and two helpers for opening views. Callers go
 * through one shared set of functions at the time of each call, so a swapped entry takes effect
 * from the next call on. The helpers open the congratulation box and look up popups by type name.
 */
#include "screens/shop/ShopOut.h"

#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "gameplay/effects/FlyingCoinsFx.h"
#include "platform/ads/AdvertisementsController.h"
#include "platform/social/DesktopOpen.h"
#include "screens/main/MainPage.h"
#include "screens/messages/Monolog.h"
#include "text/catalogue/Texts.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePopup.h"
#include "ui/views/LayerManager.h"

engine::Handle<engine::Transform> ShopOut::CoinsTarget;

namespace {

// Where coins go while no main page is there to set its counter: the screen's top.
const engine::Vector3 kFallbackTarget{0, 4.5f, -9};

// Builds a fresh set on each call; the lambdas capture nothing, so sets don't share state through
// them.
ShopOut Defaults() {
  ShopOut out;
  out.isVideoAvailable = [] { return AdvertisementsController::IsVideoAvailable(); };
  out.showVideo = [](std::function<void(bool)> completed, std::function<void()> unavailable) {
    AdvertisementsController::ShowVideo(std::move(completed), std::move(unavailable));
  };
  out.openLink = [](const std::string& url) {
    // A headless run has no desktop to open it on.
    if (engine::Application::isHeadless())
      engine::Log::Info("[Shop] Would open " + url);
    else if (std::string error; !OpenWithDesktopHandler(url, error))
      engine::Log::Warning("[Shop] Can't open " + url + ": " + error);
  };
  out.flyCoins = [](engine::Vector3 from, int coins) {
    // The target is looked up when the flight starts: first the override, then the main page's
    // icon, then the fixed point.
    engine::Transform* to = ShopOut::CoinsTarget.Get();
    if (!to) to = MainPage::CoinsTransform.Get();
    FlyingCoinsFx::Play(from, to ? to->position() : kFallbackTarget, Tarnwick::UI::LayerManager::MessageBox(),
                        nullptr, coins);
  };
  return out;
}

}  // namespace

ShopOut& ShopOut::Get() {
  // Created on first use and returned by reference, so assigning to an entry changes it for later
  // callers too.
  static ShopOut out = Defaults();
  return out;
}

void ShopOut::ResetForTests() {
  // Assigns into the shared object, so references taken from Get stay valid.
  Get() = Defaults();
  CoinsTarget = {};
}

void ShowCongratulation(const std::string& message, std::function<void()> closed) {
  auto param = Tarnwick::UI::MakeViewParam(Monolog::HeaderKey, Texts::Messages::Congratulations());
  param->Add(Monolog::MessageKey, message);
  // An empty function is not added, as calling one would throw.
  if (closed) param->Closed.Add(std::move(closed));
  Tarnwick::UI::MessageBoxManager::Open<Monolog>(param);
}

bool OpenPopupByName(const std::string& typeName, Tarnwick::UI::ViewParamPtr param) {
  using Tarnwick::UI::BasePopup;
  for (const auto& [type, path] : BasePopup::TypePath) {
    // The name must match and the type must also be registered; a table entry alone is not enough.
    // The parameter is moved only after a match, just before returning.
    if (type.Name() != typeName || !BasePopup::IsRegistered(type)) continue;
    BasePopup::Open(type, std::move(param), false);
    return true;
  }
  engine::Log::Warning("[Shop] " + typeName + " is not in the game yet");
  return false;
}
