#pragma once
// Why an event happened, sent as the "reason" of "video_watched". Analytics stores the value's name, not its
// number, so the names are stored data: never rename one.
#include <array>
#include <cstdint>
#include <string>

enum class VideoReason : int32_t {
  OfflineExtraReward = 0,
  LevelRestart = 1,
  ExtraChest = 2,
  ExtraCoins = 3,
  LevelUnlock = 4,
  CoinsReward = 5,
  DailyDoubleReward = 6,
  NextDayReward = 7,
  GamePlusRevival = 8,
  RestoreLives = 9,
  CharacterUnlock = 10,
  CharacterChest = 11,
};

// The value's name; a code outside the enumeration gives its decimal digits.
inline std::string VideoReasonName(VideoReason value) {
  static constexpr std::array<const char*, 12> kNames = {
      "OfflineExtraReward", "LevelRestart", "ExtraChest",        "ExtraCoins",
      "LevelUnlock",        "CoinsReward",  "DailyDoubleReward", "NextDayReward",
      "GamePlusRevival",    "RestoreLives", "CharacterUnlock",   "CharacterChest"};
  auto code = static_cast<int32_t>(value);
  if (code < 0 || code >= static_cast<int32_t>(kNames.size())) return std::to_string(code);
  return kNames[static_cast<size_t>(code)];
}
