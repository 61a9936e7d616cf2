/*
 * Checks how a level's score is computed and how the running total is stored, reported and loaded.
 * The formula runs on a hand-made configuration first and then on the numbers of the test asset.
 * Totals go through a fake leaderboard that answers at once, so results can be checked right after
 * the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ProgressFixture.h"
#include "core/PrefsSerializer.h"
#include "gameplay/score/ScoreConfig.h"
#include "gameplay/score/ScoreController.h"

namespace progress_test {
namespace {

class FakeLeaderboard : public ScoreLeaderboard {
 public:
  std::string ScoreLeaderboardId() const override { return "board-id"; }
  void GetUserScore(const std::string& id, std::function<void(int64_t)> callback) override {
    ids.push_back(id);
    // Without a remote score the callback is never called, as if no answer came.
    if (remoteScore) callback(*remoteScore);
  }
  void ReportLeaderboardScore(const std::string& id, int64_t score,
                              std::function<void(bool)> callback) override {
    ids.push_back(id);
    reported.push_back(score);
    if (callback) callback(true);
  }
  std::optional<int64_t> remoteScore;
  std::vector<int64_t> reported;
  std::vector<std::string> ids;
};

using Score = ProgressTest;

TEST_F(Score, CompletionScoreByTheFormula) {
  auto config = std::make_shared<ScoreConfig>();
  config->LevelBaseScore = {1000, 400};
  config->StarScore = 100;
  config->DeathScoreLoss = 50;
  // A small configuration keeps the expected values below independent of the asset's numbers.
  ScoreConfig::SetInstance(config);
  struct Case {
    int levelIndex, stars, attempts, expected;
  };
  // The score is the base, less 50 for each attempt after the first, plus 100 per star. In the
  // third case 29 × 50 = 1450 would exceed the base of 1000, so the loss stops there and 300
  // remains. With 0 attempts the loss is held at 0; otherwise the result would be 1150.
  const Case cases[] = {
      {0, 3, 1, 1300},                  // the first attempt loses nothing
      {0, 2, 5, 1000},                  // 1000 + 200 - 4 × 50
      {0, 3, 30, 300},                  // the loss stops at the base: the stars remain
      {0, 0, 100, 0},  {1, 1, 3, 400},  // each level has its own base: 400 + 100 - 100
      {0, 1, 0, 1100},                  // no attempt counted yet is no loss, not a gain
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScoreController::CalculateScore(c.levelIndex, c.stars, c.attempts), c.expected)
        << c.levelIndex << "/" << c.stars << "/" << c.attempts;
  }
  testing_support::LogCapture log;
  // Two bases are configured, so index 2 is the first one without a base. It gives 0 and an error,
  // even though stars were earned.
  EXPECT_EQ(ScoreController::CalculateScore(2, 3, 1), 0) << "no base score for that level";
  EXPECT_EQ(ScoreController::CalculateScore(-1, 3, 1), 0);
  EXPECT_EQ(log.Errors(), 2);
}

TEST_F(Score, NumbersComeFromTheScoreAsset) {
  const ScoreConfig& c = ScoreConfig::Instance();
  EXPECT_EQ(c.LevelBaseScore.size(), 10u);
  EXPECT_EQ(c.HardmodeCompletionScore, 5000);
  EXPECT_EQ(ScoreController::CalculateScore(9, 3, 2), 3000 + 300 - 50);
}

TEST_F(Score, AddingStoresTheTotalAndReportsIt) {
  auto board = std::make_shared<FakeLeaderboard>();
  ScoreController::SetLeaderboard(board);
  EXPECT_EQ(ScoreController::Score(), 0);
  std::vector<bool> results;
  ScoreController::AddScore(1300, [&](bool ok) { results.push_back(ok); });
  // The callback is optional.
  ScoreController::AddScore(700, nullptr);
  EXPECT_EQ(ScoreController::Score(), 2000);
  EXPECT_EQ(PrefsSerializer::Load<int64_t>("Score", -1), 2000) << "a 64-bit typed preference";
  // The leaderboard receives the new total and not the added amount: 1300, then 1300 + 700 = 2000.
  EXPECT_EQ(board->reported, (std::vector<int64_t>{1300, 2000}));
  EXPECT_EQ(board->ids, (std::vector<std::string>{"board-id", "board-id"}));
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(Score, SignedOutAdditionIsKeptLocallyAndWarned) {
  testing_support::LogCapture log;
  bool called = false;
  // No leaderboard is set here, which counts as signed out. The total still grows, but the
  // callback is not called, not even with false.
  ScoreController::AddScore(500, [&](bool) { called = true; });
  EXPECT_EQ(ScoreController::Score(), 500);
  EXPECT_FALSE(called);
  EXPECT_EQ(log.Count("[SocialService] Report failed: Not authenticated",
                      static_cast<int>(engine::LogType::Warning)),
            1);
  ScoreController::LoadScore();  // nothing to load while signed out
  EXPECT_EQ(ScoreController::Score(), 500);
}

TEST_F(Score, LoadedScoreReplacesOnlyALowerTotal) {
  auto board = std::make_shared<FakeLeaderboard>();
  ScoreController::SetLeaderboard(board);
  ScoreController::SetScore(5000);
  testing_support::LogCapture log;
  // 4000 is below the local 5000, so it is logged as loaded but does not replace it.
  board->remoteScore = 4000;
  ScoreController::LoadScore();
  EXPECT_EQ(ScoreController::Score(), 5000);
  EXPECT_TRUE(log.Has("[ScoreController] Loaded score: 4000"));
  // The value passes from the callback to the total as 64 bits; a 32-bit step on the way would cut
  // it.
  board->remoteScore = 9000000000;  // beyond 32 bits
  ScoreController::LoadScore();
  EXPECT_EQ(ScoreController::Score(), 9000000000);
}

}  // namespace
}  // namespace progress_test
