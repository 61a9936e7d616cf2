#pragma once
// Why an event happened, sent as the "reason" of "character_unlocked". Analytics stores the value's name, not
// its number, so the names are stored data: never rename one.
#include <array>
#include <cstdint>
#include <string>

enum class UnlockType : int32_t {
  ByCoins = 0,
  BySubscription = 1,
  ByLevelComplete = 2,
  ByChest = 3,
  ByDaily = 4,
  ByVideo = 5,
  ByPurchase = 6,
  BySocialNetwork = 7,
};

// The value's name; a code outside the enumeration gives its decimal digits.
inline std::string UnlockTypeName(UnlockType value) {
  static constexpr std::array<const char*, 8> kNames = {"ByCoins",    "BySubscription", "ByLevelComplete",
                                                        "ByChest",    "ByDaily",        "ByVideo",
                                                        "ByPurchase", "BySocialNetwork"};
  auto code = static_cast<int32_t>(value);
  if (code < 0 || code >= static_cast<int32_t>(kNames.size())) return std::to_string(code);
  return kNames[static_cast<size_t>(code)];
}
