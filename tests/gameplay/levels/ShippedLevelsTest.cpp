// Every shipped level of the Hell zone is finished, with all three stars, by the input
// track stored beside its map, played headless through the level harness; and each map
// survives a round trip through the Tiled editor, so designers can keep editing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/tiled/TiledMapLoader.h"
#include "harness/LevelHarness.h"
#include "support/TestSupport.h"

namespace {

// Checks each level in two independent ways, both starting from the paths built here out of the
// level number and an extension. One replays the stored input through the harness and judges the
// outcome. The other has the Tiled editor export the map to a temporary folder, loads both files
// with the game's own loader and compares them layer by layer and object by object.
std::string LevelFile(int level, const char* ext) {
  return std::string(RR_ASSETS_DIR) + "/Levels/Hell/" + std::to_string(level) + ext;
}

class ShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevel, ItsStoredTrackFinishesItWithAllThreeStars) {
  const int level = GetParam();
  ASSERT_TRUE(std::filesystem::exists(LevelFile(level, ".tmj")));

  testing_support::HeadlessApp app("");
  LevelHarness::Options options;
  options.level = level;
  std::string error;
  ASSERT_TRUE(options.input.LoadFile(LevelFile(level, ".input"), error)) << error;
  ASSERT_FALSE(options.input.events().empty());
  RunOutcome out = LevelHarness::Play(options);
  // Fatal, since stars and coins say little about a run that did not finish.
  ASSERT_EQ(out.end, RunOutcome::End::Finished) << out.Summary();
  EXPECT_EQ(out.deaths.size(), 0u);
  EXPECT_EQ(out.stars, 3) << out.Summary();
  EXPECT_GT(out.coins, 0) << out.Summary();
}

TEST_P(ShippedLevel, TiledReadsTheMapBackAsTheSameLevel) {
  // The shell returns non-zero when it finds no such command, which skips the test rather than
  // failing it.
  if (std::system("command -v tiled > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "the Tiled editor is not installed";
  const std::string map = LevelFile(GetParam(), ".tmj");
  testing_support::TempDir dir;
  const std::string out = dir / "level.tmj";
  // The offscreen platform lets the Qt program run without a display.
  const std::string cmd =
      "QT_QPA_PLATFORM=offscreen tiled --export-map json '" + map + "' '" + out + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  engine::TiledLoadResult a = engine::TiledMapLoader::Load(map);
  engine::TiledLoadResult b = engine::TiledMapLoader::Load(out);
  ASSERT_TRUE(a) << a.error;
  ASSERT_TRUE(b) << b.error;
  // Fatal, because the loop indexes both maps by the first one's count; the object counts below
  // are fatal for the same reason.
  ASSERT_EQ(a.map->layers.size(), b.map->layers.size());
  for (size_t i = 0; i < a.map->layers.size(); ++i) {
    const auto &la = a.map->layers[i], &lb = b.map->layers[i];
    EXPECT_EQ(la.name, lb.name);
    EXPECT_TRUE(la.tiles == lb.tiles) << la.name;
    ASSERT_EQ(la.objects.size(), lb.objects.size()) << la.name;
    for (size_t k = 0; k < la.objects.size(); ++k) {
      EXPECT_EQ(la.objects[k].type, lb.objects[k].type);
      // Centres may differ by 0.001, so small rounding in the exported numbers passes.
      EXPECT_NEAR(a.map->ObjectCenter(la.objects[k]).x, b.map->ObjectCenter(lb.objects[k]).x, 1e-3f);
      EXPECT_NEAR(a.map->ObjectCenter(la.objects[k]).y, b.map->ObjectCenter(lb.objects[k]).y, 1e-3f);
      // Compares only how many properties there are, not their values.
      EXPECT_EQ(la.objects[k].properties.size(), lb.objects[k].properties.size()) << la.objects[k].id;
    }
    EXPECT_EQ(la.properties.GetString("layer"), lb.properties.GetString("layer"));
    EXPECT_EQ(la.properties.GetBool("collision"), lb.properties.GetBool("collision"));
  }
  EXPECT_EQ(a.map->properties.GetString("soundTrack"), b.map->properties.GetString("soundTrack"));
}

INSTANTIATE_TEST_SUITE_P(Hell, ShippedLevel, ::testing::Range(1, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
