// Every shipped level forgives a player's timing: its stored track still finishes it when
// each press and each release is moved on its own by up to 60 ms either way (seeded, so a
// failure replays), and when every tap is as short as one frame.
//
// RR_TOLERANCE_SCAN=1 makes the scan test print, per level, the largest offset that every
// seed survives (the figures in docs/levels/README.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "harness/LevelHarness.h"
#include "support/TestSupport.h"

namespace {

constexpr int kSeeds = 4;

InputTrack StoredTrack(int level) {
  InputTrack track;
  std::string error;
  EXPECT_TRUE(
      track.LoadFile(std::string(RR_ASSETS_DIR) + "/Levels/Hell/" + std::to_string(level) + ".input", error))
      << error;
  return track;
}

// The track with every press and every release moved by its own offset in
// [-maxSeconds, +maxSeconds], rounded to frames; a press stays before its release and after
// the release before it.
InputTrack Perturbed(const InputTrack& track, double maxSeconds, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> offset(-maxSeconds, maxSeconds);
  std::string text;
  int64_t lastUp = -1;
  const auto& events = track.events();
  for (size_t i = 0; i + 1 < events.size(); i += 2) {
    auto shift = [&](int64_t frame) {
      return frame + std::llround(offset(rng) * InputTrack::kFramesPerSecond);
    };
    int64_t down = std::max<int64_t>({0, shift(events[i].frame), lastUp + 1});
    int64_t up = std::max<int64_t>(down + 1, shift(events[i + 1].frame));
    text += "press " + std::to_string(down) + "f\nrelease " + std::to_string(up) + "f\n";
    lastUp = up;
  }
  InputTrack out;
  std::string error;
  EXPECT_TRUE(out.Parse(text, error)) << error;
  return out;
}

// Every press shorter than half a second cut to one frame; long holds stay as they are.
InputTrack OneFrameTaps(const InputTrack& track) {
  std::string text;
  const auto& events = track.events();
  for (size_t i = 0; i + 1 < events.size(); i += 2) {
    int64_t down = events[i].frame, up = events[i + 1].frame;
    if (up - down < InputTrack::kFramesPerSecond / 2) up = down + 1;
    text += "press " + std::to_string(down) + "f\nrelease " + std::to_string(up) + "f\n";
  }
  InputTrack out;
  std::string error;
  EXPECT_TRUE(out.Parse(text, error)) << error;
  return out;
}

RunOutcome Play(int level, InputTrack track) {
  LevelHarness::Options options;
  options.level = level;
  options.input = std::move(track);
  options.timeoutSeconds = 200;
  return LevelHarness::Play(options);
}

class LevelTolerance : public ::testing::TestWithParam<int> {};

TEST_P(LevelTolerance, FinishesWithEveryPressAndReleaseOffByUpTo60Ms) {
  const int level = GetParam();
  testing_support::HeadlessApp app("");
  InputTrack stored = StoredTrack(level);
  ASSERT_FALSE(stored.events().empty());
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    RunOutcome out = Play(level, Perturbed(stored, 0.060, seed * 7919u + static_cast<unsigned>(level)));
    EXPECT_EQ(out.end, RunOutcome::End::Finished)
        << "level " << level << " seed " << seed << ": " << out.Summary();
  }
}

TEST_P(LevelTolerance, FinishesWithOneFrameTaps) {
  const int level = GetParam();
  testing_support::HeadlessApp app("");
  RunOutcome out = Play(level, OneFrameTaps(StoredTrack(level)));
  EXPECT_EQ(out.end, RunOutcome::End::Finished) << out.Summary();
}

// Not a check: measures the figure for the level notes when asked to.
TEST_P(LevelTolerance, ScanTheLargestToleranceEverySeedSurvives) {
  if (!std::getenv("RR_TOLERANCE_SCAN")) GTEST_SKIP() << "set RR_TOLERANCE_SCAN=1 to measure";
  const int level = GetParam();
  testing_support::HeadlessApp app("");
  InputTrack stored = StoredTrack(level);
  int best = 0;
  for (int ms = 60; ms <= 200; ms += 20) {
    bool all = true;
    for (unsigned seed = 1; seed <= kSeeds && all; ++seed)
      all = Play(level, Perturbed(stored, ms / 1000.0, seed * 7919u + static_cast<unsigned>(level))).end ==
            RunOutcome::End::Finished;
    if (!all) break;
    best = ms;
  }
  std::printf("tolerance: level %d survives +-%d ms on all %d seeds\n", level, best, kSeeds);
}

INSTANTIATE_TEST_SUITE_P(Hell, LevelTolerance, ::testing::Range(1, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
