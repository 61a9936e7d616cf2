// The shipped music and sounds: every score renders, and each committed clip is what the
// game expects (44.1 kHz stereo, the score's exact length).
#define STB_VORBIS_HEADER_ONLY
#include <gtest/gtest.h>
#include <stb_vorbis.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "tools/synth/src/BeatList.h"
#include "tools/synth/src/Renderer.h"
#include "tools/synth/src/ScoreParser.h"

namespace synth {
namespace {

// The asset folder is fixed at build time by the RR_ASSETS_DIR macro, so the tests don't depend on
// the working directory.
const std::string kAssets = RR_ASSETS_DIR;
// Built from kAssets, so it has to stay below it: strings at namespace scope are initialised in
// the order they are declared. The trailing slash lets Load append a bare score name.
const std::string kScores = kAssets + "/Music/Scores/";

// Pairs a score with the clip rendered from it. The score is a bare name, completed by Load; the
// clip is a path under the assets folder, extension included.
struct Clip {
  const char* score;
  const char* clip;
};

const Clip kClips[] = {
    {"MenuMusic", "Music/MenuMusic.ogg"},
    {"Hell_1", "Music/Levels/Hell/1.ogg"},
    {"CLICK_POSITIVE", "Sounds/CLICK_POSITIVE.ogg"},
    {"CLICK_NEGATIVE", "Sounds/CLICK_NEGATIVE.ogg"},
    {"DEATH", "Sounds/DEATH.ogg"},
    {"LEVEL_COMPLETE", "Sounds/LEVEL_COMPLETE.ogg"},
    {"NEW_CHARACTER", "Sounds/NEW_CHARACTER.ogg"},
    {"COINS_FLY", "Sounds/COINS_FLY.ogg"},
};

Score Load(const std::string& name) {
  return ScoreParser::ParseFile(kScores + name + ".json");
}

TEST(Assets, EveryScoreParses) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kScores)) {
    if (entry.path().extension() != ".json") continue;
    EXPECT_NO_THROW(ScoreParser::ParseFile(entry.path().string())) << entry.path();
    ++count;
  }
  // Keeps an almost empty folder from passing unnoticed. Eight is the number of scores that kClips
  // refers to.
  EXPECT_GE(count, 8);
}

TEST(Assets, ClipsDecodeAt44kStereoWithTheScoresLength) {
  for (const Clip& c : kClips) {
    const Score score = Load(c.score);
    const std::string path = kAssets + "/" + c.clip;
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_filename(path.c_str(), &error, nullptr);
    // Fatal, because the calls below need an open decoder. It also ends the test, so the clips
    // after a bad one are not checked in that run.
    ASSERT_NE(v, nullptr) << path << " does not open, error " << error;
    const stb_vorbis_info info = stb_vorbis_get_info(v);
    EXPECT_EQ(info.sample_rate, 44100u) << path;
    EXPECT_EQ(info.channels, 2) << path;
    // The decoder counts samples per channel, which is the same unit as the score's frames, so
    // stereo needs no factor of two.
    EXPECT_EQ(static_cast<std::int64_t>(stb_vorbis_stream_length_in_samples(v)), score.TotalFrames()) << path;
    stb_vorbis_close(v);
  }
}

TEST(Assets, LevelOneHasAKickOnEveryBeatAt120Bpm) {
  const Score score = Load("Hell_1");
  EXPECT_EQ(score.tempo, 120);
  EXPECT_FALSE(score.loop);
  const double seconds = static_cast<double>(score.TotalFrames()) / kSampleRate;
  EXPECT_GE(seconds, 65);
  EXPECT_LE(seconds, 75);
  std::set<std::int64_t> kicks;
  // Kicks are picked by waveform, not by instrument name. The set is then searched for the exact
  // start sample of each beat, so a kick one frame off its beat counts as missing, while extra
  // kicks between beats do no harm.
  for (const Renderer::Placed& p : Renderer(score).Schedule())
    if (score.instruments[static_cast<std::size_t>(p.instrument)].wave == Waveform::Kick)
      kicks.insert(p.start);
  for (int b = 0; b < score.TotalBeats(); ++b) EXPECT_TRUE(kicks.count(score.SampleAt(b))) << "beat " << b;

  // The committed beat list is the one the score gives today.
  std::ifstream in(kAssets + "/Music/Levels/Hell/1.beats.json");
  ASSERT_TRUE(in.good());
  EXPECT_EQ(nlohmann::json::parse(in), BeatList::Make(score));
}

TEST(Assets, MenuLoopsForAboutHalfAMinuteAndEffectsAreShort) {
  const Score menu = Load("MenuMusic");
  EXPECT_TRUE(menu.loop);
  const double seconds = static_cast<double>(menu.TotalFrames()) / kSampleRate;
  EXPECT_GE(seconds, 25);
  EXPECT_LE(seconds, 35);
  for (const Clip& c : kClips) {
    // rfind with position 0 matches only at the start of the string, so this keeps the effects and
    // skips both music clips.
    if (std::string(c.clip).rfind("Sounds/", 0) != 0) continue;
    EXPECT_LT(Load(c.score).TotalFrames(), 3 * kSampleRate) << c.score;
  }
}

}  // namespace
}  // namespace synth
