#pragma once
// The meta-game's hook table: what it asks of the screens above it. The start-up wiring
// fills it; an empty hook does what its comment says.
#include <functional>
#include <string>

struct MetaHooks {
  // GamePage::ChangeCharacterPopupEnable: shows or hides the in-level characters button.
  // Empty: nothing.
  std::function<void(bool enable)> ChangeCharacterPopupEnable;
  // MusicManager::PlaySFX(NEW_CHARACTER): a character was unlocked. Empty: silence.
  std::function<void()> PlayNewCharacterSound;

  // IndicatorController::Show / Hide with the IndicatorType of that name ("DailyQuests",
  // "FreeChest", "DailyBonus"): the main page's attention badges. Empty: nothing.
  std::function<void(const std::string& indicator)> ShowIndicator;
  std::function<void(const std::string& indicator)> HideIndicator;

  // Tutorial::IsOver. Empty: the saved flag "Tutorial" is read.
  std::function<bool()> IsTutorialOver;

  // PopupManager::Open<ChestPopup> without parameters, over what is open. Empty: nothing.
  std::function<void()> OpenChestPopup;
  // The same with "DoubleReward" = true: a daily chest claimed doubled spins twice. Empty: nothing.
  std::function<void()> OpenDoubleChestPopup;
  // Levels::UnlockAllLevels: every level of the map playable. Empty: nothing.
  std::function<void()> UnlockAllLevels;
  // Levels::SetUnlockLevelsAfterSubscription: the video unlock of every level not yet
  // playable. Empty: nothing (no level map).
  std::function<void(bool isUnlock)> SetUnlockLevelsAfterSubscription;

  // The process's one table.
  static MetaHooks& Get();
};
