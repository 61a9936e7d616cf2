#pragma once
// The chest's rewards and their relative weights, from "ChestBonus/ChestRewardStorage".
#include <cstdint>
#include <string>
#include <vector>

#include "meta/rewards/BonusInfo.h"

struct ChestBonusInfo : BonusInfo {
  // Relative weight in the chest draw; 0 still gives the entry one slot.
  int32_t DropChance = 0;
};

class ChestRewardStorage {
 public:
  static constexpr const char* kPath = "ChestBonus/ChestRewardStorage";

  std::vector<ChestBonusInfo> Storage;

  // Loaded on first use and kept. A missing or unusable asset is logged and replaced by
  // Fallback(): a chest whose opener has already spent its claim must still pay out.
  static const ChestRewardStorage& Instance();
  // Only coins, characters and boosters: the reel has no cell for a chest and the grant
  // no case for one.
  static bool Parse(const std::string& text, ChestRewardStorage& out, std::string& error);
  static ChestRewardStorage Fallback();
  static void ResetForTests();
};
