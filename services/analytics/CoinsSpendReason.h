#pragma once
// Why an event happened, sent as the "reason" of "coins_spent". Analytics stores the value's name, not its
// number, so the names are stored data: never rename one.
#include <array>
#include <cstdint>
#include <string>

enum class CoinsSpendReason : int32_t {
  LevelRestart = 0,
  BuyCharacter = 1,
  BuyLevel = 2,
  UpgradeCharacter = 3,
};

// The value's name; a code outside the enumeration gives its decimal digits.
inline std::string CoinsSpendReasonName(CoinsSpendReason value) {
  static constexpr std::array<const char*, 4> kNames = {"LevelRestart", "BuyCharacter", "BuyLevel",
                                                        "UpgradeCharacter"};
  auto code = static_cast<int32_t>(value);
  if (code < 0 || code >= static_cast<int32_t>(kNames.size())) return std::to_string(code);
  return kNames[static_cast<size_t>(code)];
}
