#pragma once
// The meta-game's hook table: what it asks of the screens above it. The start-up wiring
// fills it; an empty hook does what its comment says.
#include <functional>

struct MetaHooks {
  // GamePage::ChangeCharacterPopupEnable: shows or hides the in-level characters button.
  // Empty: nothing.
  std::function<void(bool enable)> ChangeCharacterPopupEnable;
  // MusicManager::PlaySFX(NEW_CHARACTER): a character was unlocked. Empty: silence.
  std::function<void()> PlayNewCharacterSound;

  // The process's one table.
  static MetaHooks& Get();
};
