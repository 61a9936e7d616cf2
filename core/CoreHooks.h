#pragma once
// Core's hook table: what the settings ask of the layers above (the mixer groups of the
// music manager, the language of the localization module). The start-up wiring fills
// it; an empty hook does what its comment says, so core also runs on its own.
#include <functional>

#include "engine/Platform.h"

struct CoreHooks {
  // MusicManager::MuteMusic / MuteSFX. Empty: nothing.
  std::function<void(bool mute)> MuteMusic;
  std::function<void(bool mute)> MuteSFX;
  // LocalizedTexts::Language / SetLanguage. Empty: the settings keep the last language set.
  std::function<engine::SystemLanguage()> Language;
  std::function<void(engine::SystemLanguage)> SetLanguage;

  // The process's one table.
  static CoreHooks& Get();
};
