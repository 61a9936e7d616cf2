#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "tools/synth/src/Renderer.h"
#include "tools/synth/src/ScoreParser.h"

namespace synth {
namespace {

using nlohmann::json;

// Every kind of sound the synth makes, so determinism covers noise, echoes and ducking too.
const char* kBusyScore = R"({
  "tempo": 128, "bars": 2, "seed": 7,
  "instruments": {
    "kick": { "wave": "kick" }, "snare": { "wave": "snare" }, "hat": { "wave": "hat", "pan": 0.3 },
    "bass": { "wave": "saw", "cutoff": 300, "filterEnv": 1200, "detune": 8, "duck": 0.6 },
    "lead": { "wave": "square", "vibratoRate": 5, "vibratoDepth": 0.2, "delayBeats": 0.75,
              "delayFeedback": 0.4, "delayMix": 0.3 },
    "air": { "wave": "noise", "cutoff": 2000, "volume": 0.1 }
  },
  "patterns": { "beat": { "kick": "x...x...x...x...", "snare": "....x.......x...", "hat": "..x...x.o.x..xx." } },
  "lines": { "b": { "instrument": "bass", "notes": "A1:1/2 A2:1/2 C2+E2:1 G1:2" },
             "l": { "instrument": "lead", "notes": "E5:3/4 D5:1/4 C5 r A4:2" },
             "n": { "instrument": "air", "notes": "C4:8" } },
  "sections": [ { "bars": 2, "play": ["beat", "b", "l", "n"] } ]
})";

Score Parse(const json& doc) {
  return ScoreParser::Parse(doc);
}

bool SamePcm(const Pcm& a, const Pcm& b) {
  return a.samples.size() == b.samples.size() &&
         std::memcmp(a.samples.data(), b.samples.data(), a.samples.size() * sizeof(float)) == 0;
}

TEST(Renderer, SameScoreGivesIdenticalPcm) {
  const Score first = Parse(json::parse(kBusyScore));
  const Score second = Parse(json::parse(kBusyScore));
  const Pcm a = Renderer(first).Render();
  const Pcm b = Renderer(second).Render();
  EXPECT_GT(a.Rms(), 0.01);
  EXPECT_TRUE(SamePcm(a, b));
  EXPECT_TRUE(SamePcm(a, Renderer(first).Render()));

  // The seed really feeds the noise: another seed changes the hats but not the length.
  json reseeded = json::parse(kBusyScore);
  reseeded["seed"] = 8;
  const Pcm c = Renderer(Parse(reseeded)).Render();
  EXPECT_EQ(c.samples.size(), a.samples.size());
  EXPECT_FALSE(SamePcm(a, c));
}

struct DurationCase {
  double tempo;
  int bars;
  int beatsPerBar;
  double tail;
  std::size_t frames;
};

TEST(Renderer, LengthIsBarsTimesBeatsTimesBeatLengthExactly) {
  const DurationCase cases[] = {
      {120, 36, 4, 0, 36 * 4 * 22050},   // level 1: 72 s
      {96, 12, 4, 0, 30 * 44100},        // 0.625 s per beat, 30 s
      {140, 3, 3, 0, 170100},            // 9 beats of 3/7 s
      {133, 2, 4, 0, 159158},            // 159157.89 rounds up
      {120, 1, 4, 0.25, 88200 + 11025},  // tail for sound effects
  };
  for (const DurationCase& c : cases) {
    json doc = {{"tempo", c.tempo},
                {"bars", c.bars},
                {"beatsPerBar", c.beatsPerBar},
                {"tail", c.tail},
                {"instruments", {{"k", {{"wave", "kick"}}}}},
                {"patterns", {{"p", {{"k", "x..."}}}}},
                {"sections", {{{"bars", c.bars}, {"play", {"p"}}}}}};
    const Score score = Parse(doc);
    const Pcm pcm = Renderer(score).Render();
    EXPECT_EQ(pcm.Frames(), c.frames) << c.tempo << " bpm, " << c.bars << " bars";
    EXPECT_EQ(pcm.samples.size(), 2 * c.frames);
    EXPECT_EQ(pcm.sampleRate, 44100);
    EXPECT_EQ(static_cast<std::size_t>(score.TotalFrames()), c.frames);
  }
}

// A kick alone on a grid where a beat is not a whole number of samples (130 bpm).
TEST(Renderer, KickOnsetsFallOnTheirSteps) {
  json doc = json::parse(R"({
    "tempo": 130, "bars": 2,
    "instruments": { "kick": { "wave": "kick", "decay": 0.15 } },
    "patterns": { "p": { "kick": "x.....x...x..... x...x...x...x..." } },
    "sections": [ { "bars": 2, "play": ["p"] } ]
  })");
  const Score score = Parse(doc);
  const Pcm pcm = Renderer(score).Render();
  const double spb = 60.0 * 44100 / 130;
  const int steps[] = {0, 6, 10, 16, 20, 24, 28};
  for (int step : steps) {
    const auto onset = static_cast<std::size_t>(std::llround(step / 4.0 * spb));
    // Silence right up to the onset (the previous hit has died away), sound from it on.
    if (step != 0) {
      EXPECT_EQ(pcm.At(onset - 1, 0), 0.0f) << "step " << step;
    }
    const double before = step == 0 ? 0.0 : pcm.Energy(onset - 441, 441);
    const double after = pcm.Energy(onset, 441);
    EXPECT_GT(after, 0.01) << "step " << step;
    EXPECT_GT(after, 100 * before) << "step " << step;
  }
  // No hit on step 3 or 12: nothing starts there.
  for (int quiet : {3, 13}) {
    const auto at = static_cast<std::size_t>(std::llround(quiet / 4.0 * spb));
    EXPECT_LE(pcm.Energy(at, 441), pcm.Energy(at - 441, 441) + 1e-12) << "step " << quiet;
  }
}

TEST(Renderer, SectionsStartAndCutTheirParts) {
  json doc = json::parse(R"({
    "tempo": 120, "bars": 3,
    "instruments": { "pad": { "wave": "sine", "release": 0.1 } },
    "lines": { "long": { "instrument": "pad", "notes": "A3:16" } },
    "sections": [ { "bars": 1 }, { "bars": 1, "play": ["long"] }, { "bars": 1 } ]
  })");
  const Pcm pcm = Renderer(Parse(doc)).Render();
  EXPECT_EQ(pcm.Energy(0, 88200), 0.0);              // silent before its section
  EXPECT_GT(pcm.Energy(88200 + 4410, 44100), 0.01);  // sounding in it
  // The 16-beat note is released at the end of its 4-beat section: gone 0.15 s later.
  EXPECT_GT(pcm.Energy(2 * 88200, 441), 0.001);
  EXPECT_EQ(pcm.Energy(2 * 88200 + 6620, 88200 - 6620), 0.0);
}

TEST(Renderer, LoopTailsWrapIntoTheStartAndOneShotsEndSilent) {
  json doc = json::parse(R"({
    "tempo": 120, "bars": 1,
    "instruments": { "bell": { "wave": "triangle", "release": 0.5 } },
    "lines": { "l": { "instrument": "bell", "notes": "r:3 E5:1" } },
    "sections": [ { "bars": 1, "play": ["l"] } ]
  })");
  const Pcm once = Renderer(Parse(doc)).Render();
  EXPECT_EQ(once.Energy(0, 4410), 0.0);
  EXPECT_EQ(once.At(once.Frames() - 1, 0), 0.0f);  // faded, no click at the very end

  doc["loop"] = true;
  const Pcm looped = Renderer(Parse(doc)).Render();
  EXPECT_EQ(looped.Frames(), once.Frames());
  EXPECT_GT(looped.Energy(0, 4410), 0.001);  // the release rings on after the loop point
  // Across the loop point the wave carries on: no jump between the last and the first frame.
  EXPECT_LT(std::fabs(looped.At(0, 0) - looped.At(looped.Frames() - 1, 0)), 0.05);
}

TEST(Renderer, PanAndClampKeepSamplesInRange) {
  json doc = json::parse(R"({
    "tempo": 120, "bars": 1, "volume": 4,
    "instruments": { "lead": { "wave": "square", "volume": 4, "pan": -1 } },
    "lines": { "l": { "instrument": "lead", "notes": "A4:4" } },
    "sections": [ { "bars": 1, "play": ["l"] } ]
  })");
  const Pcm pcm = Renderer(Parse(doc)).Render();
  EXPECT_LE(pcm.Peak(), 1.0);
  EXPECT_GT(pcm.clipped, 0u);
  double right = 0;
  for (std::size_t i = 0; i < pcm.Frames(); ++i) right += std::fabs(pcm.At(i, 1));
  EXPECT_LT(right, 1e-3);  // hard left leaves the right channel silent
}

TEST(Renderer, DuckedBusDipsAfterEachKick) {
  // A silent kick still pumps the pad, as a side-chain does.
  json doc = json::parse(R"({
    "tempo": 120, "bars": 1,
    "instruments": { "kick": { "wave": "kick", "volume": 0 },
                     "pad": { "wave": "sine", "sustain": 1, "duck": 0.8 } },
    "patterns": { "p": { "kick": "x...x...x...x..." } },
    "lines": { "l": { "instrument": "pad", "notes": "A3:4" } },
    "sections": [ { "bars": 1, "play": ["p", "l"] } ]
  })");
  const Pcm pcm = Renderer(Parse(doc)).Render();
  for (std::size_t beat = 1; beat < 4; ++beat) {
    const std::size_t onset = beat * 22050;
    EXPECT_LT(pcm.Energy(onset + 441, 1323), 0.2 * pcm.Energy(onset - 2205, 1323)) << "beat " << beat;
  }
}

}  // namespace
}  // namespace synth
