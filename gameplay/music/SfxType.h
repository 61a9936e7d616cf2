#pragma once
// The kinds of sound effect; the names are also the effect files' names
// ("Sounds/CLICK_POSITIVE") and appear in messages.
enum class SfxType {
  CLICK_POSITIVE = 0,
  CLICK_NEGATIVE = 1,
  DEATH = 2,
  LEVEL_COMPLETE = 3,
  NEW_CHARACTER = 4,
  COINS_FLY = 5,
};

#include <string>

// "DEATH" for SfxType::DEATH; the number for a value outside the enumeration.
std::string SfxTypeName(SfxType type);
