#pragma once
// The meta-game's hook table: what it asks of the screens above it. The start-up wiring
// fills it; an empty hook does what its comment says.
#include <functional>

struct MetaHooks {
  // GamePage::ChangeCharacterPopupEnable: shows or hides the in-level characters button.
  // Empty: nothing.
  std::function<void(bool enable)> ChangeCharacterPopupEnable;
  // Tutorial::IsOver. Empty: not over.
  std::function<bool()> TutorialIsOver;
  // Levels::UnlockAllLevels: every level of the map playable. Empty: nothing.
  std::function<void()> UnlockAllLevels;
  // Levels::SetUnlockLevelsAfterSubscription: the video unlock of every level not yet
  // playable. Empty: nothing (no level map).
  std::function<void(bool isUnlock)> SetUnlockLevelsAfterSubscription;

  // The process's one table.
  static MetaHooks& Get();
};
