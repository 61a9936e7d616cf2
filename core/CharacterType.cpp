/*
 * Turns character codes into their stored names and back through one table, where a name's
 * position is its code.
 */
#include "core/CharacterType.h"

#include <array>

namespace {
// Must stay in the enum's order: index 12 holds Woodcutter, whose value is 12.
constexpr std::array<std::string_view, kCharacterTypeCount> kNames = {
    "MusicBoy",   "FoxyHair", "Blonde", "Geisha",     "Arab",    "Stranger", "Viking",  "Bandit",  "Ninja",
    "BeardedMan", "Hero",     "Queen",  "Woodcutter", "Vampire", "Cyborg",   "Student", "GasMask", "Clown",
    "Witch",      "Elf",      "Skull",  "Generals",   "Paleo",   "Colors",   "Toad",    "RedCap",
};
}  // namespace

std::string CharacterTypeName(CharacterType type) {
  auto code = static_cast<int32_t>(type);
  if (code < 0 || code >= kCharacterTypeCount) return std::to_string(code);
  return std::string(kNames[static_cast<size_t>(code)]);
}

// The match is exact and case-sensitive; the decimal text that CharacterTypeName gives for a bad
// code is not read back.
std::optional<CharacterType> ParseCharacterType(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<CharacterType>(i);
  }
  return std::nullopt;
}
