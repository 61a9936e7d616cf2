// Level 1 played headless takes off on the beats it was laid out on, to the frame: tapped
// jumps and every jump of a long held run, whether a tap is the stored length or one frame.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/GameObject.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"
#include "harness/LevelHarness.h"
#include "nlohmann/json.hpp"
#include "support/TestSupport.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct TrackCase {
  const char* name;
  bool oneFrameTaps;  // every short press cut down to a single frame
};

class Level1Beats : public ::testing::TestWithParam<TrackCase> {};

TEST_P(Level1Beats, EveryTakeOffIsOnAJumpBeatToTheFrame) {
  nlohmann::json jumps =
      nlohmann::json::parse(ReadFile(std::string(RR_TEST_DATA_DIR) + "/level1.jumps.json"));
  std::string text = ReadFile(std::string(RR_ASSETS_DIR) + "/Levels/Hell/1.input");
  if (GetParam().oneFrameTaps)
    text = std::regex_replace(text, std::regex(R"(hold ([0-9.]+) 0\.150)"), "tap $1");

  testing_support::HeadlessApp app("");
  LevelHarness::Options options;
  std::string error;
  ASSERT_TRUE(options.input.Parse(text, error)) << error;
  std::vector<double> takeOffs;
  float lastVy = 0;
  options.onFrame = [&](double clock) {
    PlayerController* p = LevelManager::Player.Get();
    if (!p) return;
    float vy = p->rigidbody2DComp->velocity().y;
    if (vy > 10 && lastVy < 10) takeOffs.push_back(clock);
    lastVy = vy;
  };
  RunOutcome out = LevelHarness::Play(options);
  ASSERT_EQ(out.end, RunOutcome::End::Finished) << out.Summary();

  // A press applied on the frame of its beat takes off in that frame's step, which the
  // harness reports one frame later.
  const double frame = 1.0 / 60;
  std::vector<double> beats;
  for (int b : jumps["jumps"]) beats.push_back(b * 0.5 + frame);
  ASSERT_EQ(takeOffs.size(), beats.size());
  for (size_t i = 0; i < beats.size(); ++i)
    EXPECT_NEAR(takeOffs[i], beats[i], frame / 2) << "jump " << i << " on beat " << jumps["jumps"][i];
}

INSTANTIATE_TEST_SUITE_P(Tracks, Level1Beats,
                         ::testing::Values(TrackCase{"stored", false}, TrackCase{"one-frame taps", true}),
                         [](const auto& info) {
                           return std::string(info.param.oneFrameTaps ? "OneFrameTaps" : "Stored");
                         });

}  // namespace
