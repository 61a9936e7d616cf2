#pragma once
// What the level map needs of the screens and the meta-game (the play button's label,
// the star displays, the chosen character and its pooled figure, analytics, opening the
// game page, the tutorial flag). Those live in higher layers, which fill these in when
// they start; a link left empty does nothing. The meta-game relays its character
// events into the two events here.
#include <functional>
#include <string>

#include "core/CharacterType.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

struct LevelMapLinks {
  // MainPage::SetPlayButtonText(animated).
  static std::function<void(bool animated)> SetPlayButtonText;
  // StarsViewController::ShowStars(count) / HideStars() on a node's star display.
  static std::function<void(engine::GameObject* display, int count)> ShowStars;
  static std::function<void(engine::GameObject* display)> HideStars;
  // CharactersManager::Current and IsCharacterAvailable.
  static std::function<CharacterType()> CurrentCharacter;
  static std::function<bool(CharacterType)> IsCharacterAvailable;
  // CharacterTypeHelper::GetCharacter / ReleaseCharacter: a pooled character figure.
  static std::function<engine::GameObject*(CharacterType)> GetCharacter;
  static std::function<void(CharacterType, engine::GameObject* view)> ReleaseCharacter;
  // Readies a figure to stand on the map: shadow hidden, drawn in its own colours
  // (available) or as a silhouette, animator still.
  static std::function<void(engine::GameObject* view, bool available)> PaintCharacter;
  // AnalyticsEvents::VideoWatched(reason) and CharacterSelected(charactertype).
  static std::function<void(const std::string&)> VideoWatched;
  static std::function<void(const std::string&)> CharacterSelected;
  // PageManager::Open<GamePage> with "LevelIndex" = levelIndex.
  static std::function<void(int levelIndex)> OpenGamePage;
  // Tutorial::IsOver.
  static std::function<bool()> TutorialIsOver;

  // CharactersManager::CurrentChanged and AvailabilityChanged, relayed.
  static engine::Event<CharacterType> CurrentChanged;
  static engine::Event<CharacterType, bool> AvailabilityChanged;

  static CharacterType Current() { return CurrentCharacter ? CurrentCharacter() : CharacterType::MusicBoy; }
  static bool Available(CharacterType type) {
    return IsCharacterAvailable ? IsCharacterAvailable(type) : true;
  }
  static void PlayButtonText(bool animated) {
    if (SetPlayButtonText) SetPlayButtonText(animated);
  }
};
