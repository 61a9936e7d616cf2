/*
 * Fills the popup from its opening parameters and carries out the sale when OK is pressed.
 * OnOpenStart settles the level and the price, and UnlockLevel later works from those stored
 * values, so the player pays the price shown. The balance is read again at the press, because it
 * may have changed since the popup opened.
 */
#include "screens/main/UnlockLevelPopup.h"

#include <string>

#include "core/PlayerData.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "gameplay/map/Levels.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/progress/LevelsData.h"
#include "platform/analytics/PrimaryAnalyticsProvider.h"
#include "screens/main/ViewsByName.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"
#include "ui/views/BackManager.h"

void RegisterUnlockLevelPopup() {
  engine::ComponentRegistry::Register<UnlockLevelPopup>(
      "UnlockLevelPopup", [](engine::FieldTable<UnlockLevelPopup>& t) {
        // CloseButton and _container are inherited, so the casts turn the base-class member
        // pointers into pointers to members of UnlockLevelPopup, the type this table is for.
        t.Field("CloseButton", static_cast<engine::Handle<Tarnwick::UI::Button> UnlockLevelPopup::*>(
                                   &Tarnwick::UI::BasePopup::CloseButton))
            .Field("_container", static_cast<engine::Handle<engine::Transform> UnlockLevelPopup::*>(
                                     &Tarnwick::UI::Popup::_container))
            .Field("_unlockText", &UnlockLevelPopup::_unlockText)
            .Field("_okButton", &UnlockLevelPopup::_okButton);
      });
}

void UnlockLevelPopup::OnCreate() {
  engine::Handle<UnlockLevelPopup> self(this);
  if (AnimatedButton* ok = _okButton.Get())
    ok->Click.Add([self] {
      if (UnlockLevelPopup* p = self.Get()) p->UnlockLevel();
    });
  else
    engine::Log::Error("[UnlockLevelPopup] The popup has no OK button (_okButton)");
}

void UnlockLevelPopup::OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) {
  if (param) {
    if (param->ContainsKey(LevelIndex)) _levelIndex = param->Get<int>(LevelIndex);
    // The index must be read first, since the fallback price depends on it. TryStartGame sends
    // just the index and gets the full price here; the coin offer in place of a video sends its
    // own, halved cost.
    _levelCost = param->ContainsKey(LevelCost) ? param->Get<int>(LevelCost)
                                               : LevelsData::Instance().GetLevelCost(_levelIndex);
  }
  if (Tarnwick::UI::Text* text = _unlockText.Get())
    text->SetValue(Texts::Messages::UnlockLevel(_levelIndex, _levelCost));
  // Yellow means the coins fall short and OK will lead to the shop. A balance equal to the price
  // counts as enough, here and in UnlockLevel: 100 coins for a price of 100 shows green.
  if (AnimatedButton* ok = _okButton.Get())
    ok->SetSprite(PlayerData::Coins() < _levelCost ? "Buttons/Yellow" : "Buttons/Green");
}

void UnlockLevelPopup::UnlockLevel() {
  if (PlayerData::Coins() < _levelCost) {
    // closeLast keeps its default of false, so the shop is not asked to take this popup's place.
    ViewsByName::OpenPopup("ShopPopup", Tarnwick::UI::MakeViewParam("ShowBounce", true));
    return;
  }
  LevelsController::UnlockLevel(_levelIndex);
  // The check at the top keeps the balance from going below zero: 120 coins less a price of 100
  // leaves 20.
  PlayerData::SetCoins(PlayerData::Coins() - _levelCost);
  AnalyticsEvents::CoinsSpent(_levelCost, "BuyLevel");
  Levels::SetAvailableLevel(_levelIndex);
  Tarnwick::UI::BackManager::Back(this);
  PrimaryAnalyticsProvider::ReportPurchase("UnlockLevel" + std::to_string(_levelIndex), "BuyLevel", 1,
                                           _levelCost, "coins");
}
