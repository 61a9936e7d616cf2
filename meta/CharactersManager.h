#pragma once
// The chosen character. The saved common character record comes with the rest of the
// character catalogue; until then the choice lives for the process.
#include "core/CharacterType.h"
#include "engine/Event.h"

class CharactersManager {
 public:
  // Once per start, from the loading page, before anything reads the characters.
  static void Init();
  static bool IsInit;
  static CharacterType Current();
  static void SetCurrent(CharacterType type);  // raises CurrentChanged when it changes
  static engine::Event<CharacterType> CurrentChanged;

 private:
  static CharacterType current_;
};
