// Screenshots of a level run taken by the harness (they feed the docs' level pictures).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DrawnLevelFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "gameplay/run/Tutorial.h"
#include "harness/LevelHarness.h"
#include "support/OffscreenGL.h"
#include "support/TestSupport.h"

namespace hints_test {
namespace {

// Checks the harness's screenshots from the list of times to the files on disk. The ShotTimes
// tests need no level: they try the parser on good and bad lists and the naming of the files.
// HarnessShots opens an offscreen screen at the harness's shot size, plays level 1 with two shot
// times, and reads the PNG headers through PngSize to compare the sizes.
TEST(ShotTimes, AreCommaSeparatedNonNegativeSecondsInOrder) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<double> times;
  };
  const Case cases[] = {
      {"0.5,41.2", true, {0.5, 41.2}},
      {"41.2,0.5", true, {0.5, 41.2}},
      {"0", true, {0}},
      {"", false, {}},
      {"1,,2", false, {}},
      {"1,", false, {}},
      {"-1", false, {}},
      {"2s", false, {}},
      {"nan", false, {}},
      {"1e400", false, {}},
  };
  for (const Case& c : cases) {
    std::vector<double> times;
    std::string error;
    EXPECT_EQ(LevelHarness::ParseShotTimes(c.text, times, error), c.ok) << "'" << c.text << "'";
    // Refused texts expect an empty list, so in "1,,2" the good first entry must not be left
    // behind.
    EXPECT_EQ(times, c.times) << "'" << c.text << "'";
    EXPECT_EQ(error.empty(), c.ok) << "'" << c.text << "'";
  }
}

TEST(ShotTimes, NameTheFileByLevelAndTime) {
  EXPECT_EQ(LevelHarness::ShotPath("out", 1, 0.5), "out/level1-0.5.png");
  EXPECT_EQ(LevelHarness::ShotPath("out", 10, 41.2), "out/level10-41.2.png");
  EXPECT_EQ(LevelHarness::ShotPath("", 2, 3), "./level2-3.png");
}

// Width and height from a PNG's header; zero when it is not one.
std::pair<int, int> PngSize(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), {});
  // The height ends at byte 24, so this length check keeps the reads below inside the buffer.
  if (b.size() < 24 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return {0, 0};
  // PNG stores numbers high byte first: bytes 0, 0, 5, 0 give 5 << 8 = 1280.
  auto be = [&](int at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; };
  return {be(16), be(20)};
}

class HarnessShots : public ::testing::Test, protected testing_support::DrawnLevelFixture {
 protected:
  void SetUp() override { OpenScreen(LevelHarness::kShotWidth, LevelHarness::kShotHeight); }
};

TEST_F(HarnessShots, APlayedLevelIsPhotographedAtTheGivenRunTimes) {
  LevelHarness::Options options;
  options.level = 1;
  // Out of order: the shots must still come earliest first, and the run must last until 0.6.
  options.shotTimes = {0.6, 0.1};
  options.shotsDir = dir.path();
  options.stopAfterLastShot = true;
  RunOutcome o = LevelHarness::Play(options);
  ASSERT_EQ(o.shots, (std::vector<std::string>{dir / "level1-0.1.png", dir / "level1-0.6.png"}))
      << o.Summary();
  // Run time moves in frames, so the end may miss 0.6 by one frame of 1/60 s; the 1e-9 absorbs
  // rounding.
  EXPECT_NEAR(o.seconds, 0.6, 1.0 / 60 + 1e-9) << "stops after the last shot";
  for (const auto& path : o.shots)
    EXPECT_EQ(PngSize(path), std::make_pair(LevelHarness::kShotWidth, LevelHarness::kShotHeight)) << path;
  EXPECT_NE(std::filesystem::file_size(o.shots[0]), std::filesystem::file_size(o.shots[1]))
      << "the level moved on between the two";
}

}  // namespace
}  // namespace hints_test
