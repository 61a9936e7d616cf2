#pragma once
// What the shop and its offers need from parts that live beside them in the meta layer
// (boosters, characters, ads, the offer popups). The start-up wiring fills it; an empty
// entry does what its comment says, so the shop also runs on its own.
#include <functional>

#include "core/CharacterType.h"

struct ShopSeams {
  // --- boosters ---
  // BoostersManager::Add(Vip, 0, true). Empty: logged.
  std::function<void()> AddVipBooster;
  // BoostersManager::Remove(Vip). Empty: logged.
  std::function<void()> RemoveVipBooster;
  // BoostersManager::Add(SpecialOffer, 0, true). Empty: logged.
  std::function<void()> AddSpecialOfferBooster;

  // --- characters ---
  // CharactersManager: whether the character may be played. Empty: false, logged.
  std::function<bool(CharacterType)> IsCharacterAvailable;
  // CharactersManager::SetCharacterAvailable(type, true). Empty: logged.
  std::function<void(CharacterType)> SetCharacterAvailable;
  // CharactersManager::SetAvailabilityByType(Vip, value). Empty: logged.
  std::function<void(bool)> SetVipCharactersAvailable;

  // --- interstitial ads ---
  // AdvertisementsController::IsDisabled. Empty: the preference "IsAdsDisabled" is 1.
  std::function<bool()> AdsIsDisabled;
  // AdvertisementsController::DisableInterstitial. Empty: writes "IsAdsDisabled" = 1.
  std::function<void()> DisableInterstitial;

  // --- the offer popups (values of PushWindowsManager::PopupType) ---
  // Opens SpecialOfferPopup (0), InstagramPopup (1) or PackOfferPopup (3) with no view
  // parameters, keeping the popup below. Empty: logged.
  std::function<void(int popupType)> OpenOfferPopup;
  // Replace the view stacks' answers in tests. Empty: BasePage / BasePopup.
  std::function<bool()> IsMainPageOpen;
  std::function<bool()> IsPopupStackEmpty;

  // The process's one table.
  static ShopSeams& Get();
};
