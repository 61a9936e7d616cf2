/*
 * Sells the current character's next level for coins, redrawing when the level or the coin balance
 * changes. Opening looks up the character's config and level, subscribes to both changes and calls
 * UpdateWindow, which fills the cards, price and button from live state. A click runs
 * UpgradeCharacter, which pays, raises the level and redraws. The tutorial flag decides whether
 * the upgrade is free and whether Back works. The raw pointers _data and _config are held from
 * opening until closing completes, and subscriptions must be removed before _data changes.
 */
#include "screens/customization/UpgradePopup.h"

#include "core/CharacterType.h"
#include "core/PlayerData.h"
#include "engine/Template.h"
#include "gameplay/run/Tutorial.h"
#include "meta/characters/CharactersManager.h"
#include "screens/customization/CustomizationLinks.h"
#include "screens/messages/Monolog.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Keys.h"
#include "text/catalogue/TextCatalogue.h"
#include "ui/views/BaseMessageBox.h"

using Tarnwick::Localization::TextCatalogue;

namespace {
const engine::Vector3 kHandOffset{0.5f, -1.5f, -5};

// Changes x and keeps the card's own y and z. A null card is skipped, since UpdateWindow passes on
// handles that may be empty.
void PlaceX(LevelInfoContainer* card, float x) {
  if (!card) return;
  engine::Vector3 p = card->transform()->localPosition();
  card->transform()->SetLocalPosition({x, p.y, p.z});
}
}  // namespace

void RegisterUpgradePopup() {
  engine::ComponentRegistry::Register<UpgradePopup>("UpgradePopup", [](engine::FieldTable<UpgradePopup>& t) {
    t.Field("_container", &UpgradePopup::_container)
        .Field("CloseButton", &UpgradePopup::CloseButton)
        .Field("_upgradeButton", &UpgradePopup::_upgradeButton)
        .Field("_priceText", &UpgradePopup::_priceText)
        .Field("_currentLevelContainer", &UpgradePopup::_currentLevelContainer)
        .Field("_nextLevelContainer", &UpgradePopup::_nextLevelContainer)
        .Field("_nextSprite", &UpgradePopup::_nextSprite);
  });
}

void UpgradePopup::OnCreate() {
  // The callback holds a handle rather than a bare this, so a click that arrives after the popup
  // is gone finds null and does nothing.
  engine::Handle<UpgradePopup> self(this);
  if (auto* b = _upgradeButton.Get())
    b->Click.Add([self] {
      if (auto* p = self.Get()) p->UpgradeCharacter();
    });
}

void UpgradePopup::OnOpenStart(const Tarnwick::UI::ViewParamPtr&) {
  // Has to run while _data still points at the previous level object: if the popup opens again
  // without a completed close, the old handler would otherwise stay attached there.
  Unsubscribe();
  CharacterManager& current = CharactersManager::GetCurrentCharacterData();
  _config = &current.Config();
  _data = &current.LevelManager();
  engine::Handle<UpgradePopup> self(this);
  _changed = _data->Changed.Add([self] {
    if (auto* p = self.Get()) p->UpdateWindow();
  });
  _coins = PlayerData::CoinsChanged.Add([self](int coins) {
    if (auto* p = self.Get()) p->OnCoinsChanged(coins);
  });
  UpdateWindow();
}

void UpgradePopup::OnOpenComplete() {
  if (!Tutorial::IsUpgradeOver()) StartTutorial();
}

void UpgradePopup::OnCoinsChanged(int) {
  UpdateWindow();
}

void UpgradePopup::UpdateWindow() {
  if (!_data || !_config) return;
  LevelInfoContainer* current = _currentLevelContainer.Get();
  LevelInfoContainer* next = _nextLevelContainer.Get();
  // Both cards are emptied before any Init. At the last level the next card gets no new content,
  // so it stays empty.
  if (current) current->Clear();
  if (next) next->Clear();
  if (current) current->Init(*_config, _data->Current());
  const bool isMax = _data->IsMax();
  if (auto* arrow = _nextSprite.Get()) arrow->SetActive(!isMax);
  if (isMax) {
    PlaceX(current, 0);
  } else {
    // The level after the current one is asked for only below the maximum. At level 4 of more, the
    // cards show 4 and 5 at x -3 and 3; at the maximum the one card sits at 0.
    if (next) next->Init(*_config, _data->Current() + 1);
    PlaceX(current, -3);
    PlaceX(next, 3);
  }
  const bool tutorialOver = Tutorial::IsUpgradeOver();
  if (AnimatedButton* button = _upgradeButton.Get()) {
    button->gameObject()->SetActive(!isMax);
    // Free during the tutorial, so never red then.
    button->SetSprite(PlayerData::Coins() < _data->UpgradeCost() && tutorialOver ? "Buttons/Red"
                                                                                 : "Buttons/Green");
  }
  if (auto* price = _priceText.Get())
    price->SetValue(tutorialOver ? std::to_string(_data->UpgradeCost()) + " <q=Coin>"
                                 : TextCatalogue::Get(Keys::buttons_free));
}

void UpgradePopup::UpgradeCharacter() {
  if (!_data || !_config || _data->IsMax()) return;
  const bool tutorialOver = Tutorial::IsUpgradeOver();
  // Read before the level rises, so the amount checked, deducted and reported is the same one.
  const int cost = _data->UpgradeCost();
  const std::string name = CharacterTypeName(_config->Type);
  // Too few coins opens the shop and leaves coins and level as they were. An exact balance is
  // enough: 100 coins at a cost of 100 passes and leaves 0.
  if (tutorialOver && PlayerData::Coins() < cost) {
    auto param = Tarnwick::UI::MakeViewParam("ShowBounce", true);
    CustomizationLinks::Get().openShop(param);
    return;
  }
  if (tutorialOver) {
    PlayerData::SetCoins(PlayerData::Coins() - cost);
    AnalyticsEvents::CoinsSpent(cost, "UpgradeCharacter");
    CustomizationLinks::Get().reportPurchase(name + "_upgrade", "UpgradeCharacter", 1, cost, "coins");
  }
  _data->IncreaseLevel();
  // Set after the level rises. This upgrade stays free because tutorialOver was read at the start;
  // a redraw made before this line still shows the free label, and the one below shows the price.
  Tutorial::SetIsUpgradeOver(true);
  // Every view of the character re-dresses in its new current level on the same change,
  // some after the redraw it set off: the cards are dressed again once all have run.
  UpdateWindow();
  AnalyticsEvents::CharacterLevelChanged(name);
}

void UpgradePopup::StartTutorial() {
  auto param =
      Tarnwick::UI::MakeViewParam(Monolog::MessageKey, TextCatalogue::Get(Keys::messages_upgradeTutorial));
  engine::Handle<UpgradePopup> self(this);
  // The hand waits until the message closes. The handler is attached before Open, so no close can
  // come before it.
  param->Closed.Add([self] {
    UpgradePopup* p = self.Get();
    if (p && p->_upgradeButton) Tutorial::ShowHand(p->_upgradeButton->transform(), kHandOffset);
  });
  if (AnimatedButton* button = _upgradeButton.Get()) button->ClickOnce.Add([] { Tutorial::HideHand(); });
  Tarnwick::UI::MessageBoxManager::Open<Monolog>(param);
}

void UpgradePopup::BackPressed() {
  // Back does nothing until the first upgrade is made, which keeps the player in the tutorial.
  if (!Tutorial::IsUpgradeOver()) return;
  Popup::BackPressed();
}

// Runs on opening, after closing and on destruction, so it must cope with nothing being subscribed
// and with a null _data.
void UpgradePopup::Unsubscribe() {
  if (_data) _data->Changed.Remove(_changed);
  PlayerData::CoinsChanged.Remove(_coins);
  _changed = {};
  _coins = {};
}

void UpgradePopup::OnCloseComplete() {
  // Comes before _data is cleared, because Unsubscribe needs it to reach the Changed event.
  Unsubscribe();
  _data = nullptr;
  _config = nullptr;
  if (auto* c = _currentLevelContainer.Get()) c->Clear();
  if (auto* c = _nextLevelContainer.Get()) c->Clear();
}

void UpgradePopup::OnDestroy() {
  Unsubscribe();
  Popup::OnDestroy();
}
