#pragma once
// The level configuration asset "General/LevelsData": one row per level, in level order.
// In JSON: { "Data": [ { "Cost": 0, "Complexity": "Easy" }, ... ] }.
#include <memory>
#include <vector>

#include "gameplay/progress/LevelData.h"

class LevelsData {
 public:
  std::vector<LevelData> Data;

  // Loaded on first use; a missing or unreadable asset gives an empty one (logged).
  static LevelsData& Instance();
  // Replaces the asset in use (tests, the debug menu).
  static void SetInstance(std::shared_ptr<LevelsData> data);

  // Level numbers are 1-based; outside the rows: the warning "[LevelData]: Invalid level
  // index" and 0.
  int GetLevelCost(int Level) const;
  Complexity GetLevelComplexity(int level) const;
};
