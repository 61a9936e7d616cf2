#pragma once
// The numbers of the score rules, from the asset "Config/ScoreConfig":
// { "LevelBaseScore": [ ten ints ], "StarScore": 100, "DeathScoreLoss": 50,
//   "HardmodeCompletionScore": 5000 }.
#include <cstdint>
#include <memory>
#include <vector>

class ScoreConfig {
 public:
  // Base score per level, indexed by level number − 1.
  std::vector<int32_t> LevelBaseScore;
  int32_t StarScore = 0;
  int32_t DeathScoreLoss = 0;
  int32_t HardmodeCompletionScore = 0;

  // Loaded on first use; a missing or unreadable asset gives an empty one (logged).
  static ScoreConfig& Instance();
  // Replaces the asset in use (tests).
  static void SetInstance(std::shared_ptr<ScoreConfig> config);

 private:
  static std::shared_ptr<ScoreConfig> _instance;
};
