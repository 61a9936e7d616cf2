#pragma once
// A character's upgrade level (from 1 to the catalogue's number of levels), what the next
// upgrade costs and what the character wears at its level. Coins are taken by the caller.
#include "core/CharacterType.h"
#include "engine/Event.h"
#include "meta/characters/CharacterStorage.h"

struct CharacterData;

class CharacterLevel {
 public:
  // Some character's level rose; carries that character.
  static engine::Event<CharacterType> GlobalChanged;
  // This character's level rose.
  engine::Event<> Changed{"CharacterLevel.Changed"};

  CharacterLevel(CharacterData& data, const CharacterConfig& config);
  CharacterLevel(const CharacterLevel&) = delete;
  CharacterLevel& operator=(const CharacterLevel&) = delete;

  int Current() const;
  int Max() const { return _config.MaxLevel(); }
  bool IsMax() const { return Current() >= Max(); }
  // The price of going from this level to the next.
  int UpgradeCost() const { return _currentLevelData->Cost; }
  bool IsSkinAvailable() const { return _currentLevelData->IsSkin; }
  const CustomCharacter& CurrentColors() const;
  // One level up, written, then Changed and GlobalChanged; nothing at the highest level.
  void IncreaseLevel();

 private:
  CharacterData& _data;
  const CharacterConfig& _config;
  const CharacterLevelData* _currentLevelData;
};
