/*
 * Holds the chosen character in one process-wide value and announces changes to it.
 */
#include "meta/CharactersManager.h"

CharacterType CharactersManager::current_ = CharacterType::MusicBoy;
engine::Event<CharacterType> CharactersManager::CurrentChanged{"CharactersManager.CurrentChanged"};
bool CharactersManager::IsInit = false;

void CharactersManager::Init() {
  IsInit = true;
}

CharacterType CharactersManager::Current() {
  return current_;
}

void CharactersManager::SetCurrent(CharacterType type) {
  if (type == current_) return;
  current_ = type;
  // Raised after the value is stored, so a listener calling Current gets the new character.
  CurrentChanged.Raise(type);
}
