#pragma once
// The player's total score: what every level completion earned, plus the one-off bonus
// for the tenth hard-mode planet. Kept as the typed preference "Score" and reported to
// the leaderboard after every addition; a higher leaderboard score is taken over.
#include <cstdint>
#include <functional>
#include <memory>

#include "gameplay/score/ScoreLeaderboard.h"

class ScoreController {
 public:
  // Read from and written to the preference each time.
  static int64_t Score();
  static void SetScore(int64_t value);

  // levelIndex is 0-based (level number − 1). Each attempt after the first loses
  // DeathScoreLoss, never more than the base, so a completion earns at least its stars.
  static int CalculateScore(int levelIndex, int stars, int attempts);
  // Adds to the total (kept even when the report fails) and reports the new total;
  // callback, which may be empty, receives the leaderboard's result.
  static void AddScore(int score, std::function<void(bool)> callback);
  // Keeps the leaderboard's score when it is higher than the stored one.
  static void LoadScore();

  static ScoreLeaderboard& Leaderboard();
  static void SetLeaderboard(std::shared_ptr<ScoreLeaderboard> leaderboard);
};
