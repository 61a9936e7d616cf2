/*
 * Works out what a completion earns, keeps the running total in preferences and exchanges it with
 * a replaceable leaderboard. CalculateScore only returns a number; the total changes once that
 * number goes to AddScore, which saves first and reports second. Until SetLeaderboard supplies a
 * board, a signed-out one answers with a log line and drops the callbacks.
 */
#include "gameplay/score/ScoreController.h"

#include <algorithm>
#include <limits>

#include "core/PrefsSerializer.h"
#include "engine/Log.h"
#include "gameplay/score/ScoreConfig.h"

namespace {
// The desktop has no game-services account: the player is never signed in.
class SignedOutLeaderboard : public ScoreLeaderboard {
 public:
  std::string ScoreLeaderboardId() const override { return {}; }
  void GetUserScore(const std::string&, std::function<void(int64_t)>) override {
    engine::Log::Info("[SocialService] Load failed: Not authenticated");
  }
  void ReportLeaderboardScore(const std::string&, int64_t, std::function<void(bool)>) override {
    engine::Log::Warning("[SocialService] Report failed: Not authenticated");
  }
};

// A static inside the function exists from the first call on, whatever order the program's files
// are initialised in.
std::shared_ptr<ScoreLeaderboard>& Slot() {
  static std::shared_ptr<ScoreLeaderboard> leaderboard;
  return leaderboard;
}

constexpr const char* kScoreKey = "Score";
}  // namespace

int64_t ScoreController::Score() {
  return PrefsSerializer::Load<int64_t>(kScoreKey, 0);
}

void ScoreController::SetScore(int64_t value) {
  PrefsSerializer::Save<int64_t>(kScoreKey, value);
}

int ScoreController::CalculateScore(int levelIndex, int stars, int attempts) {
  const ScoreConfig& config = ScoreConfig::Instance();
  if (levelIndex < 0 || levelIndex >= static_cast<int>(config.LevelBaseScore.size())) {
    engine::Log::Error(engine::Str("[ScoreController] No base score for level index ", levelIndex));
    return 0;
  }
  const int64_t base = config.LevelBaseScore[static_cast<size_t>(levelIndex)];
  // Attempts start at 1; a smaller count must not turn the loss into a gain.
  const int64_t extraAttempts = std::max(0, attempts - 1);
  // With base 1000, StarScore 100 and DeathScoreLoss 50, three stars on the fourth attempt give
  // 1000 + 300 - 150 = 1150. On attempt 30 the loss of 1450 is capped at 1000, which leaves 300.
  const int64_t loss = std::min(base, extraAttempts * config.DeathScoreLoss);
  const int64_t result = base + int64_t{stars} * config.StarScore - loss;
  return static_cast<int>(
      std::clamp<int64_t>(result, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ScoreController::AddScore(int score, std::function<void(bool)> callback) {
  const int64_t total = Score() + score;
  SetScore(total);
  ScoreLeaderboard& board = Leaderboard();
  board.ReportLeaderboardScore(board.ScoreLeaderboardId(), total, std::move(callback));
}

void ScoreController::LoadScore() {
  ScoreLeaderboard& board = Leaderboard();
  board.GetUserScore(board.ScoreLeaderboardId(), [](int64_t value) {
    engine::Log::Info(engine::Str("[ScoreController] Loaded score: ", value));
    // The total is read when the answer arrives, so points added since the request count in the
    // comparison.
    if (Score() < value) SetScore(value);
  });
}

ScoreLeaderboard& ScoreController::Leaderboard() {
  auto& slot = Slot();
  if (!slot) slot = std::make_shared<SignedOutLeaderboard>();
  return *slot;
}

// Passing null brings the signed-out board back on the next Leaderboard call.
void ScoreController::SetLeaderboard(std::shared_ptr<ScoreLeaderboard> leaderboard) {
  Slot() = std::move(leaderboard);
}
