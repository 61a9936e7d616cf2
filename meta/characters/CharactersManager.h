#pragma once
// The registry of the 26 characters and of the current choice. Init loads every
// character's record and wraps it in a CharacterManager, which owns the character's
// lives, upgrade level and roulette; every screen and the run go through these two.
#include <map>
#include <memory>
#include <vector>

#include "core/CharacterType.h"
#include "engine/Event.h"
#include "meta/characters/CharacterData.h"
#include "meta/characters/CharacterLevel.h"
#include "meta/characters/CharacterLives.h"
#include "meta/characters/CharacterRoulette.h"
#include "meta/characters/CharacterStorage.h"

class CharacterManager {
 public:
  engine::Event<bool> AvailabilityChanged{"CharacterManager.AvailabilityChanged"};
  engine::Event<bool> UsabilityChanged{"CharacterManager.UsabilityChanged"};

  // Looks up the catalogue entry by the record's type, then makes the level, the lives
  // (which refresh and write the record) and the roulette, in that order.
  explicit CharacterManager(const CharacterData& data);
  CharacterManager(const CharacterManager&) = delete;
  CharacterManager& operator=(const CharacterManager&) = delete;

  CharacterType Type() const { return _data.Type; }
  const CharacterData& Data() const { return _data; }
  const CharacterConfig& Config() const { return _config; }
  CharacterLives& LivesManager() { return *_lives; }
  CharacterLevel& LevelManager() { return *_level; }
  CharacterRoulette& RouletteManager() { return *_roulette; }

  bool IsAvailable() const { return _data.IsAvailable; }
  // A change is written and raises AvailabilityChanged.
  void SetIsAvailable(bool value);
  bool IsUsed() const { return _data.IsUsed; }
  void SetIsUsed(bool value);
  int AdsWatched() const { return _data.AdsWatched; }
  // Counts videos towards the unlock, for a character unlocked by videos only; reaching
  // the target unlocks it.
  void SetAdsWatched(int value);

 private:
  CharacterData _data;
  const CharacterConfig& _config;
  std::unique_ptr<CharacterLevel> _level;
  std::unique_ptr<CharacterLives> _lives;
  std::unique_ptr<CharacterRoulette> _roulette;
  engine::Subscription _levelChanged;
};

class CharactersManager {
 public:
  static engine::Event<> Inited;
  static engine::Event<CharacterType, bool> AvailabilityChanged;
  static engine::Event<CharacterType, bool> UsabilityChanged;
  static engine::Event<CharacterType> CurrentChanged;

  // Once per process, by the loading page (or a level run on its own): loads all
  // records (writing the missing ones), makes the managers, loads the common record and
  // raises Inited. A second call is refused (logged) and changes nothing.
  static void Init();
  static bool IsInitialized() { return !_characters.empty(); }

  static CharacterType Current();
  // Another value is stored, written and raised; no availability check (a locked
  // character is current while the customization screen shows it).
  static void SetCurrent(CharacterType type);

  // Throw std::out_of_range for a type outside 0 to 25 and std::logic_error before Init.
  static CharacterManager& GetCharacterData(CharacterType type);
  static CharacterManager& GetCurrentCharacterData() { return GetCharacterData(Current()); }
  static std::vector<CharacterManager*> CharactersData();
  static int CharactersCount() { return static_cast<int>(_characters.size()); }
  static int AvailableCount();

  static bool IsCharacterAvailable(CharacterType type) { return GetCharacterData(type).IsAvailable(); }
  static bool IsCurrentAvailable() { return IsCharacterAvailable(Current()); }
  static bool IsCharacterUsed(CharacterType type) { return GetCharacterData(type).IsUsed(); }
  static int GetLevel(CharacterType type) { return GetCharacterData(type).Data().Level; }
  static void SetCharacterAvailable(CharacterType type, bool isAvailable);
  static void SetCharacterUsed(CharacterType type, bool isUsed) { GetCharacterData(type).SetIsUsed(isUsed); }
  // Every character whose kind in force is `kind` (every one for UnlockAll).
  static void SetAvailabilityByType(UnlockCharacterType kind, bool isAvailable);
  static bool IsRouletteAvailable(CharacterType type) {
    return GetCharacterData(type).RouletteManager().IsAvailable();
  }
  static void SetRouletteUsed(CharacterType type) { GetCharacterData(type).RouletteManager().SetUsed(); }

  // The character most recently made available in this process (not saved).
  static CharacterType LastUnlocked;
  static bool IsNewCharacter() { return _isNewCharacter; }
  static void SetIsNewCharacter(bool value) { _isNewCharacter = value; }

  // Forgets every manager and the common record (tests; the files stay). The old
  // managers are kept alive for whoever still holds one.
  static void ResetForTests();

 private:
  static std::map<CharacterType, std::unique_ptr<CharacterManager>> _characters;
  static CommonCharactersData _commonData;
  static bool _isNewCharacter;
};
