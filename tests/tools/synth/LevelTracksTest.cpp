// The Hell zone's level tracks: each is laid out on its beat grid, so its length, its beat
// list and its kicks are what the levels and the beat detector rely on.
#define STB_VORBIS_HEADER_ONLY
#include <gtest/gtest.h>
#include <stb_vorbis.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tools/synth/src/BeatList.h"
#include "tools/synth/src/Renderer.h"
#include "tools/synth/src/ScoreParser.h"

namespace synth {
namespace {

const std::string kAssets = RR_ASSETS_DIR;

// Gives a null value when the file can't be opened and a discarded one when it isn't valid JSON,
// rather than throwing. Neither is an object, so the caller's is_object check catches both and
// reports the level.
nlohmann::json ReadBeats(int level) {
  std::ifstream in(kAssets + "/Music/Levels/Hell/" + std::to_string(level) + ".beats.json");
  if (!in) return nullptr;
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(LevelTracks, EachHasItsBarsAndTheCommittedBeatListAndClipMatchTheScore) {
  for (int level = 2; level <= 10; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Score score =
        ScoreParser::ParseFile(kAssets + "/Music/Scores/Hell_" + std::to_string(level) + ".json");
    EXPECT_EQ(score.tempo, 120);
    EXPECT_EQ(score.beatsPerBar, 4);
    EXPECT_FALSE(score.loop);
    // Two more bars per level: 39 bars for level 2, up to 55 for level 10.
    EXPECT_EQ(score.bars, 37 + 2 * (level - 1));

    const nlohmann::json beats = ReadBeats(level);
    // Must come before the lookups by key below, which need an object.
    ASSERT_TRUE(beats.is_object());
    EXPECT_EQ(beats, BeatList::Make(score)) << "re-render the track: its beat list is stale";
    EXPECT_EQ(beats["beats"].size(), static_cast<std::size_t>(score.bars * 4));
    // Bars count from zero, so the 39 bars of level 2 end in bar 38.
    EXPECT_EQ(beats["beats"].back()["bar"], score.bars - 1);

    const std::string clip = kAssets + "/Music/Levels/Hell/" + std::to_string(level) + ".ogg";
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_filename(clip.c_str(), &error, nullptr);
    ASSERT_NE(v, nullptr) << clip << " does not open, error " << error;
    EXPECT_EQ(stb_vorbis_get_info(v).sample_rate, 44100u);
    // Compares frames per channel. An old clip left behind after its score changed length fails
    // here.
    EXPECT_EQ(static_cast<std::int64_t>(stb_vorbis_stream_length_in_samples(v)), score.TotalFrames());
    stb_vorbis_close(v);
  }
}

TEST(LevelTracks, EveryBeatHasAKickAndTheSectionsKeepTheLevelShape) {
  for (int level = 2; level <= 10; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Score score =
        ScoreParser::ParseFile(kAssets + "/Music/Scores/Hell_" + std::to_string(level) + ".json");
    std::set<std::int64_t> kicks;
    // Here the kick is found by its name in the score, so renaming that instrument leaves the set
    // empty and fails each beat.
    for (const Renderer::Placed& p : Renderer(score).Schedule())
      if (score.instruments[static_cast<std::size_t>(p.instrument)].name == "kick") kicks.insert(p.start);
    // Only presence on the beat is required; kicks elsewhere are allowed.
    for (int b = 0; b < score.TotalBeats(); ++b) EXPECT_TRUE(kicks.count(score.SampleAt(b))) << "beat " << b;

    // A 4-bar intro, and the last 8 beats (past the finish line) in a closing section.
    ASSERT_GE(score.sections.size(), 3u);
    EXPECT_EQ(score.sections.front().bars, 4);
    // Two bars of four beats make the 8 closing beats.
    EXPECT_EQ(score.sections.back().bars, 2);
  }
}

TEST(LevelTracks, RenderWithoutClippingAtLevelOnesLoudness) {
  // Level 1 is rendered afresh as the yardstick, so changing its loudness moves the range allowed
  // for levels 2 to 10.
  const double reference =
      Renderer(ScoreParser::ParseFile(kAssets + "/Music/Scores/Hell_1.json")).Render().Rms();
  for (int level = 2; level <= 10; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Pcm pcm =
        Renderer(ScoreParser::ParseFile(kAssets + "/Music/Scores/Hell_" + std::to_string(level) + ".json"))
            .Render();
    // The peak alone can't show clipping, because samples are clamped to full scale; the count
    // tells whether that happened.
    EXPECT_EQ(pcm.clipped, 0u);
    // Within 15 percent of level 1, louder or quieter.
    EXPECT_NEAR(pcm.Rms(), reference, 0.15 * reference);
    EXPECT_LT(pcm.Peak(), 0.98);
  }
}

}  // namespace
}  // namespace synth
