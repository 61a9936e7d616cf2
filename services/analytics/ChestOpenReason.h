#pragma once
// Why an event happened, sent as the "type" of "chest_opened". Analytics stores the value's name, not its
// number, so the names are stored data: never rename one.
#include <array>
#include <cstdint>
#include <string>

enum class ChestOpenReason : int32_t {
  Free = 0,
  DailyBonus = 1,
  Character = 2,
  AfterLevel = 3,
};

// The value's name; a code outside the enumeration gives its decimal digits.
inline std::string ChestOpenReasonName(ChestOpenReason value) {
  static constexpr std::array<const char*, 4> kNames = {"Free", "DailyBonus", "Character", "AfterLevel"};
  auto code = static_cast<int32_t>(value);
  if (code < 0 || code >= static_cast<int32_t>(kNames.size())) return std::to_string(code);
  return kNames[static_cast<size_t>(code)];
}
