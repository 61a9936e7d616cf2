/*
 * Checks that character codes 0 to 25 and their names convert both ways, with the array position
 * serving as the code, so reordering the names or the enumeration breaks the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CharacterType.h"

namespace {

TEST(CharacterType, TwentySixNamesInCodeOrder) {
  const char* names[] = {"MusicBoy", "FoxyHair", "Blonde",     "Geisha", "Arab",  "Stranger",   "Viking",
                         "Bandit",   "Ninja",    "BeardedMan", "Hero",   "Queen", "Woodcutter", "Vampire",
                         "Cyborg",   "Student",  "GasMask",    "Clown",  "Witch", "Elf",        "Skull",
                         "Generals", "Paleo",    "Colors",     "Toad",   "RedCap"};
  static_assert(std::size(names) == kCharacterTypeCount);
  for (int code = 0; code < kCharacterTypeCount; ++code) {
    auto type = static_cast<CharacterType>(code);
    EXPECT_EQ(CharacterTypeName(type), names[code]) << code;
    EXPECT_EQ(ParseCharacterType(names[code]), type) << code;
  }
  EXPECT_EQ(static_cast<int>(CharacterType::RedCap), 25);
  // Code 26 is one past the last character: it has no name and is written as its number.
  EXPECT_EQ(CharacterTypeName(static_cast<CharacterType>(26)), "26");
  // Parsing is case-sensitive, and unknown text gives no value rather than a default character.
  EXPECT_FALSE(ParseCharacterType("musicboy").has_value());
  EXPECT_FALSE(ParseCharacterType("").has_value());
}

}  // namespace
