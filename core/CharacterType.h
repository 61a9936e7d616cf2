#pragma once
// The 26 playable characters. The value's name is also the name of the character's
// save file, part of its sprite names and the text analytics report, so the names
// below are stored data: never rename one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Nrbf/Codec.h"

enum class CharacterType : int32_t {
  MusicBoy = 0,
  FoxyHair = 1,
  Blonde = 2,
  Geisha = 3,
  Arab = 4,
  Stranger = 5,
  Viking = 6,
  Bandit = 7,
  Ninja = 8,
  BeardedMan = 9,
  Hero = 10,
  Queen = 11,
  Woodcutter = 12,
  Vampire = 13,
  Cyborg = 14,
  Student = 15,
  GasMask = 16,
  Clown = 17,
  Witch = 18,
  Elf = 19,
  Skull = 20,
  Generals = 21,
  Paleo = 22,
  Colors = 23,
  Toad = 24,
  RedCap = 25,
};

inline constexpr int kCharacterTypeCount = 26;

// The value's name ("MusicBoy"); a code outside 0..25 gives its decimal digits, as the
// platform's enum formatting does, so a bad value is still visible in a report.
std::string CharacterTypeName(CharacterType type);
// The value for a name; nothing for a name that is none of the 26.
std::optional<CharacterType> ParseCharacterType(std::string_view name);

// Stored as the class "CharacterType" with the single member "value__".
template <>
struct Tarnwick::Nrbf::EnumTraits<CharacterType> {
  static constexpr const char* Name = "CharacterType";
};
