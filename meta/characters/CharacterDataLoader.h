#pragma once
// Reads and writes the characters' save files under the persistent data path: one
// "Data/<Type>.bin" per character and "Data/Common.bin" for the current choice. A missing
// file gives the default record, written at once. A file that does not decode, or that
// holds another character or a value that is no character, is logged with its path and
// type, kept aside as ".corrupt", and the character starts from its default record:
// one damaged file never stops the start.
#include <string>
#include <vector>

#include "meta/characters/CharacterData.h"

class CharacterDataLoader {
 public:
  // 26 records in type order, MusicBoy first.
  static std::vector<CharacterData> LoadAllCharacters();
  // Throws std::out_of_range for a type outside 0 to 25.
  static CharacterData LoadCharacterData(CharacterType type);
  static CommonCharactersData LoadCommonData();
  // False (logged) when the file could not be written.
  static bool SaveCharacterData(const CharacterData& data);
  static bool SaveCommonData(const CommonCharactersData& data);
  // Deletes the whole data folder, other owners' files too (the debug menu, which quits
  // right after); the records in memory stay as they are.
  static void ClearData();

  // A new record: only MusicBoy is available; the roulette may be used at once.
  static CharacterData DefaultRecord(CharacterType type);

  static std::string DataFolder();
  static std::string CharacterPath(CharacterType type);
  static std::string CommonPath();
};
