/*
 * Runs the shop popup and its pack entries. A tap on an entry buys its pack, and the purchase
 * event then reaches both sides: the popup shows the congratulation, the entry sends coins flying.
 * The video button follows its own path through ShopOut and pays its reward in the callback. An
 * opening can also ask for a bounce, which the popup passes to the entries through a static event,
 * so neither side needs a pointer to the other.
 */
#include "screens/shop/ShopPopup.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/PlayerData.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "meta/shop/PurchaseManager.h"
#include "screens/messages/MonologHelper.h"
#include "screens/shop/ShopOut.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"
#include "text/localization/LocalizedTexts.h"

using Tarnwick::UI::ViewParamPtr;

engine::Event<> ShopPopup::BounceShown;
std::function<void()> ShopPopup::_closeComplete;

void ShopPopup::OnCreate() {
  engine::Handle<ShopPopup> self(this);
  if (auto* b = _videoButton.Get()) {
    b->Click.Add([self] {
      if (ShopPopup* p = self.Get()) p->OnVideoClick();
    });
    // Only x is set to 0; the button keeps its height and depth.
    engine::Vector3 at = b->transform()->localPosition();
    at.x = 0;
    b->transform()->SetLocalPosition(at);
  }
  if (auto* t = _videoRewardText.Get()) t->SetValue(std::to_string(CoinsByVideo) + "<q=Coin>");
  // For the whole process: the congratulation follows every coin pack, shop open or not.
  _grant = PurchaseManager::PurchaseComplete.Add([self](Pack pack) {
    if (ShopPopup* p = self.Get()) p->OnPurchaseComplete(pack);
  });
}

void ShopPopup::OnOpenStart(const ViewParamPtr& param) {
  // Cleared first, so an opening without a parameter doesn't repeat the previous one's bounce.
  _needShowBounce = false;
  if (param) {
    if (param->ContainsKey(CloseCompleteAction)) {
      // Get throws when the stored value has another type; the shop then logs it and opens all the
      // same.
      try {
        _closeComplete = param->Get<std::function<void()>>(CloseCompleteAction);
      } catch (const std::bad_any_cast&) {
        engine::Log::Warning("[ShopPopup] \"CloseComplete\" is not an action");
      }
    }
    _needShowBounce = param->ContainsKey(ShowBounce);
  }
}

void ShopPopup::OnOpenComplete() {
  // Raised only after the opening is complete, so the entries don't bounce while the shop is still
  // opening.
  if (_needShowBounce) BounceShown.Raise();
  if (auto* fx = _coinsFx.Get()) {
    // The sparkle restarts with every opening.
    fx->SetActive(false);
    fx->SetActive(true);
  }
}

void ShopPopup::OnCloseComplete() {
  // The action is taken out of the field before it runs. It therefore runs once, and if it reopens
  // the shop with a new action, that one is not wiped afterwards.
  if (auto action = std::exchange(_closeComplete, nullptr)) action();
}

void ShopPopup::OnPurchaseComplete(Pack pack) {
  // Other packs, such as the starter packs, get no message from here; the starter offer shows its
  // own.
  if (!HasAnyBit(pack, kCoinPacksMask)) return;
  ShowCongratulation(Texts::Messages::PurchaseComplete());
}

void ShopPopup::OnVideoClick() {
  if (_watchingVideo || State != ViewState::Open) return;
  // Set before the request, because the answer may come during the call; setting it afterwards
  // would leave the button locked.
  _watchingVideo = true;
  engine::Handle<ShopPopup> self(this);
  ShopOut::Get().showVideo(
      [self](bool success) {
        ShopPopup* p = self.Get();
        // Unlocks the button whether or not the video was watched to success. The rest runs even
        // if the popup is gone, so the player still gets the reward.
        if (p) p->_watchingVideo = false;
        if (!success) return;
        // The coins are credited here, so the flight below is given 0. With 1000 coins the player
        // ends at 1400; giving the flight 400 as well would make it 1800.
        PlayerData::SetCoins(PlayerData::Coins() + CoinsByVideo);
        ShowCongratulation(Texts::Messages::YouGotCoins(CoinsByVideo));
        AnalyticsEvents::VideoWatched("CoinsReward");
        AnalyticsEvents::CoinsReceived(CoinsByVideo, "VideoReward");
        // Used when the popup or its button no longer exists.
        engine::Vector3 from{0, 0, -9};
        if (p)
          if (auto* b = p->_videoButton.Get()) from = b->transform()->position();
        ShopOut::Get().flyCoins(from, 0);
      },
      [self] {
        if (ShopPopup* p = self.Get()) p->_watchingVideo = false;
        MonologHelper::ShowNotAvailableMonolog();
      });
}

void ShopPopup::OnDestroy() {
  PurchaseManager::PurchaseComplete.Remove(_grant);
  Popup::OnDestroy();
}

// --- PackElement -------------------------------------------------------------------

float PackElement::BounceDelay() const {
  // The delay grows with the root of the pack's numeric value: 4 gives 0.2 and 16 gives 0.4. The
  // root keeps high values from waiting too long.
  return std::sqrt(static_cast<float>(static_cast<int>(_packId))) * 0.1f;
}

void PackElement::Refresh() {
  if (auto* t = _currencyText.Get()) t->SetValue(PurchaseManager::GetPackPrice(_packId));
  if (auto* t = _infoText.Get()) t->SetValue(std::to_string(PurchaseManager::GetCoinsValue(_packId)));
}

void PackElement::Awake() {
  // A second Awake stops here, so the click and the events aren't subscribed twice.
  if (_button.Get()) return;
  _button = GetComponent<AnimatedButton>();
  engine::Handle<PackElement> self(this);
  if (AnimatedButton* b = _button.Get()) {
    b->Click.Add([self] {
      PackElement* e = self.Get();
      if (!e) return;
      // Only the shop on screen sells: a tap that lands while it closes takes nothing.
      auto* shop = Tarnwick::UI::BasePopup::Get<ShopPopup>();
      // Refuses only when a shop exists and isn't open; with no shop found, the purchase goes
      // ahead.
      if (shop && shop->State != ViewState::Open) return;
      PurchaseManager::BuyPack(e->_packId);
    });
  } else {
    engine::Log::Error(engine::Str("[PackElement] ", gameObject()->name(), " has no AnimatedButton"));
  }
  // Refresh reads the price text again, so it follows a change of language while the entry exists.
  _language = Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Add([self](engine::SystemLanguage) {
    if (PackElement* e = self.Get()) e->Refresh();
  });
  Refresh();
  _grant = PurchaseManager::PurchaseComplete.Add([self](Pack pack) {
    PackElement* e = self.Get();
    // The event reaches every entry, so each one answers only for its own pack, and only when the
    // grant was really given.
    if (!e || pack != e->_packId || !PurchaseManager::LastGrantGiven()) return;
    ShopOut::Get().flyCoins(e->transform()->position(), 0);
  });
  _bounce = ShopPopup::BounceShown.Add([self] {
    PackElement* e = self.Get();
    if (!e) return;
    if (AnimatedButton* b = e->_button.Get()) b->PlayBounce(e->BounceDelay(), false);
  });
}

void PackElement::OnDestroy() {
  // These events are static and outlive the entry, so its handlers must be taken off.
  PurchaseManager::PurchaseComplete.Remove(_grant);
  ShopPopup::BounceShown.Remove(_bounce);
  Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Remove(_language);
}

namespace {
void RegisterPackNames() {
  // The flag keeps a repeated call from registering the enum names again.
  static bool done = false;
  if (done) return;
  done = true;
  std::vector<std::pair<std::string, Pack>> names;
  for (const auto& [pack, id] : PurchaseManager::ProductIds()) names.emplace_back(PackName(pack), pack);
  engine::EnumRegistry::Register<Pack>(std::move(names));
}
}  // namespace

void RegisterShopPopup() {
  engine::ComponentRegistry::Register<ShopPopup>("ShopPopup", [](engine::FieldTable<ShopPopup>& t) {
    t.Field("_container",
            static_cast<engine::Handle<engine::Transform> ShopPopup::*>(&Tarnwick::UI::Popup::_container))
        .Field("CloseButton", static_cast<engine::Handle<Tarnwick::UI::Button> ShopPopup::*>(
                                  &Tarnwick::UI::BasePopup::CloseButton))
        .Field("_videoButton", &ShopPopup::_videoButton)
        .Field("_videoRewardText", &ShopPopup::_videoRewardText)
        .Field("_coinsFx", &ShopPopup::_coinsFx);
  });
  engine::ComponentRegistry::Register<PackElement>("PackElement", [](engine::FieldTable<PackElement>& t) {
    // The pack names go in before the _packId field that uses the enum is bound.
    RegisterPackNames();
    t.Field("_packId", &PackElement::_packId)
        .Field("_currencyText", &PackElement::_currencyText)
        .Field("_infoText", &PackElement::_infoText);
  });
}
