#pragma once
// The level map's view of what lies outside it: the chosen character and its event come
// from the meta-game directly; the figures, the star displays, the play label and the
// game page come through gameplay's hook table (the screens and the meta-game fill it).
#include "core/CharacterType.h"
#include "engine/Event.h"
#include "gameplay/GameplayHooks.h"
#include "meta/characters/CharactersManager.h"

struct LevelMapLinks {
  // CharactersManager::AvailabilityChanged, relayed by the start-up wiring.
  static engine::Event<CharacterType, bool> AvailabilityChanged;

  static GameplayHooks& Hooks() { return GameplayHooks::Get(); }
  static CharacterType Current() { return CharactersManager::Current(); }
  static bool Available(CharacterType type) {
    auto& available = Hooks().IsCharacterAvailable;
    return available ? available(type) : true;
  }
  static void PlayButtonText(bool animated) {
    if (auto& set = Hooks().SetPlayButtonText) set(animated);
  }
};
