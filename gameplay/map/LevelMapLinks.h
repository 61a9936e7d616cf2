#pragma once
// The level map's view of gameplay's hook table (the screens and the meta-game fill it),
// and the two character events the map follows. The meta-game relays its character
// events into these.
#include "core/CharacterType.h"
#include "engine/Event.h"
#include "gameplay/GameplayHooks.h"

struct LevelMapLinks {
  // CharactersManager::CurrentChanged and AvailabilityChanged, relayed.
  static engine::Event<CharacterType> CurrentChanged;
  static engine::Event<CharacterType, bool> AvailabilityChanged;

  static GameplayHooks& Hooks() { return GameplayHooks::Get(); }
  static CharacterType Current() {
    auto& current = Hooks().CurrentCharacter;
    return current ? current() : CharacterType::MusicBoy;
  }
  static bool Available(CharacterType type) {
    auto& available = Hooks().IsCharacterAvailable;
    return available ? available(type) : true;
  }
  static void PlayButtonText(bool animated) {
    if (auto& set = Hooks().SetPlayButtonText) set(animated);
  }
};
