#pragma once
// Why an event happened, sent as the "reason" of "coins_received". Analytics stores the value's name, not its
// number, so the names are stored data: never rename one.
#include <array>
#include <cstdint>
#include <string>

enum class CoinsReceiveReason : int32_t {
  DailyReward = 0,
  OfflineReward = 1,
  QuestReward = 2,
  Sharing = 3,
  CinemaReward = 4,
  ChestReward = 5,
  FromLevel = 6,
  Purchase = 7,
  VideoReward = 8,
  SocialNetwork = 9,
};

// The value's name; a code outside the enumeration gives its decimal digits.
inline std::string CoinsReceiveReasonName(CoinsReceiveReason value) {
  static constexpr std::array<const char*, 10> kNames = {
      "DailyReward", "OfflineReward", "QuestReward", "Sharing",     "CinemaReward",
      "ChestReward", "FromLevel",     "Purchase",    "VideoReward", "SocialNetwork"};
  auto code = static_cast<int32_t>(value);
  if (code < 0 || code >= static_cast<int32_t>(kNames.size())) return std::to_string(code);
  return kNames[static_cast<size_t>(code)];
}
