/*
 * Checks the beat list made from a score against hand-computed positions and against the audio
 * rendered from the same score. Both tests start from one small waltz whose beat is not a whole
 * number of samples, so rounding has to agree between the list and the renderer. The first test
 * covers the numbers, the second that each listed sample is where a kick is heard to begin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/synth/src/BeatList.h"
#include "tools/synth/src/Renderer.h"
#include "tools/synth/src/ScoreParser.h"

namespace synth {
namespace {

using nlohmann::json;

// At 130 bpm a beat lasts 20353.85 samples. The short kick decay lets each hit die out before the
// next one.
Score WaltzWithKicks() {
  return ScoreParser::Parse(json::parse(R"({
    "tempo": 130, "bars": 4, "beatsPerBar": 3,
    "instruments": { "kick": { "wave": "kick", "decay": 0.15 } },
    "patterns": { "p": { "kick": "x..." } },
    "sections": [ { "name": "intro", "bars": 1, "play": ["p"] }, { "name": "main", "bars": 3, "play": ["p"] } ]
  })"));
}

TEST(BeatList, FollowsTheTempo) {
  const Score score = WaltzWithKicks();
  const json list = BeatList::Make(score);
  EXPECT_EQ(list["tempo"], 130);
  EXPECT_EQ(list["sampleRate"], 44100);
  EXPECT_EQ(list["speed"], 12.0);
  EXPECT_EQ(list["lengthSamples"], score.TotalFrames());
  const json& beats = list["beats"];
  ASSERT_EQ(beats.size(), 12u);
  for (int b = 0; b < 12; ++b) {
    const json& e = beats[static_cast<std::size_t>(b)];
    // Each beat is rounded from the start of the track, so errors don't add up: beat 4 is at
    // 81415, while four rounded beats of 20354 would give 81416.
    const auto sample = std::llround(b * 60.0 * 44100 / 130);
    EXPECT_EQ(e["beat"], b);
    EXPECT_EQ(e["bar"], b / 3);
    EXPECT_EQ(e["beatInBar"], b % 3);
    EXPECT_EQ(e["sample"], sample);
    EXPECT_DOUBLE_EQ(e["time"].get<double>(), sample / 44100.0);
    // Distance from the level's start point at the runner's 12 units per second.
    EXPECT_DOUBLE_EQ(e["x"].get<double>(), sample / 44100.0 * 12.0);
  }
  const json& sections = list["sections"];
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[1]["name"], "main");
  EXPECT_EQ(sections[1]["bar"], 1);
  EXPECT_EQ(sections[1]["beat"], 3);
  EXPECT_EQ(sections[1]["sample"], beats[3]["sample"]);
}

TEST(BeatList, MatchesWhereTheAudioPutsTheBeats) {
  const Score score = WaltzWithKicks();
  const Pcm pcm = Renderer(score).Render();
  const json list = BeatList::Make(score);
  for (const json& e : list["beats"]) {
    const auto at = e["sample"].get<std::size_t>();
    // The first beat has no sample before it, and at - 1 would wrap around because the index is
    // unsigned.
    if (at > 0) {
      EXPECT_EQ(pcm.At(at - 1, 0), 0.0f) << "beat " << e["beat"];
    }
    EXPECT_GT(pcm.Energy(at, 441), 0.01) << "beat " << e["beat"];
  }
}

}  // namespace
}  // namespace synth
