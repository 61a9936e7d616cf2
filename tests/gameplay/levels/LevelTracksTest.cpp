// Every shipped level of the Hell zone is finished, with all three stars, by the input
// track stored beside its map, played headless through the level harness.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gameplay/harness/LevelHarness.h"
#include "support/TestSupport.h"

namespace {

std::string LevelFile(int level, const char* ext) {
  return std::string(RR_ASSETS_DIR) + "/Levels/Hell/" + std::to_string(level) + ext;
}

class StoredTrack : public ::testing::TestWithParam<int> {};

TEST_P(StoredTrack, FinishesTheLevelWithAllThreeStars) {
  const int level = GetParam();
  // A level whose soundtrack is still being made cannot be played yet.
  const std::string music =
      std::string(RR_ASSETS_DIR) + "/Music/Levels/Hell/" + std::to_string(level) + ".ogg";
  if (!std::filesystem::exists(music)) GTEST_SKIP() << "no soundtrack yet: " << music;
  ASSERT_TRUE(std::filesystem::exists(LevelFile(level, ".tmj")));

  testing_support::HeadlessApp app("");
  LevelHarness::Options options;
  options.level = level;
  std::string error;
  ASSERT_TRUE(options.input.LoadFile(LevelFile(level, ".input"), error)) << error;
  ASSERT_FALSE(options.input.events().empty());
  RunOutcome out = LevelHarness::Play(options);
  ASSERT_EQ(out.end, RunOutcome::End::Finished) << out.Summary();
  EXPECT_EQ(out.deaths.size(), 0u);
  EXPECT_EQ(out.stars, 3) << out.Summary();
  EXPECT_GT(out.coins, 0) << out.Summary();
}

INSTANTIATE_TEST_SUITE_P(Hell, StoredTrack, ::testing::Range(1, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
