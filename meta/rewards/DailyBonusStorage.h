#pragma once
// The daily login bonus's calendar: entry i is the reward of day i, 15 days.
#include <string>
#include <vector>

#include "meta/rewards/BonusInfo.h"

class DailyBonusStorage {
 public:
  static constexpr const char* kPath = "DailyBonus/DailyBonusStorage";
  static constexpr int kDays = 15;

  std::vector<BonusInfo> Storage;

  // Loaded on first use and kept. A missing asset, or one that is not a calendar of 15
  // readable days, is logged and gives an empty storage: no day is then offered.
  static const DailyBonusStorage& Instance();
  // The asset's text read into a storage; false with the reason when it is not usable.
  static bool Parse(const std::string& text, DailyBonusStorage& out, std::string& error);
  static void ResetForTests();
};
