/*
 * Pairs the stored level number with a pointer to that level's catalogue entry, through which
 * price, skin flag and colours are read, so code that changes the level must move the pointer as
 * well.
 */
#include "meta/characters/CharacterLevel.h"

#include "meta/characters/CharacterData.h"
#include "meta/characters/CharacterDataLoader.h"

engine::Event<CharacterType> CharacterLevel::GlobalChanged{"CharacterLevel.GlobalChanged"};

// A stored level outside 1 to MaxLevel makes GetLevelData throw, so no object is made.
CharacterLevel::CharacterLevel(CharacterData& data, const CharacterConfig& config)
    : _data(data), _config(config), _currentLevelData(&config.GetLevelData(data.Level)) {}

int CharacterLevel::Current() const {
  return _data.Level;
}

const CustomCharacter& CharacterLevel::CurrentColors() const {
  return _currentLevelData->IsSkin ? _currentLevelData->SkinColors : _config.DefaultSkinColors;
}

void CharacterLevel::IncreaseLevel() {
  if (IsMax()) return;
  _data.Level += 1;
  _currentLevelData = &_config.GetLevelData(_data.Level);
  CharacterDataLoader::SaveCharacterData(_data);
  Changed.Raise();
  GlobalChanged.Raise(_data.Type);
}
