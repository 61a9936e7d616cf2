#pragma once
// Character views by type, kept in a pool so a level restart or a character change
// does not rebuild the drawing.
#include "core/CharacterType.h"

class CharacterView;

class CharacterTypeHelper {
 public:
  // A view of that type, from the pool or built from "Characters/<Type>". A type outside
  // 0 to 25 throws std::out_of_range, here and in ReleaseCharacter, and nothing is
  // handed out or taken back.
  static CharacterView* GetCharacter(CharacterType type);
  static void ReleaseCharacter(CharacterType type, CharacterView* view);
};
