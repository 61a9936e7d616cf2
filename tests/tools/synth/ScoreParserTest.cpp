/*
 * Checks what the score parser builds from a good score and how it reports a bad one. Nearly all
 * tests start from MinimalScore, either as it is or with one change, so that a failure can only
 * come from that change. Errors are ScoreError exceptions that carry the path of the field and a
 * message; the parameterised cases check both for scores held in memory, and the last test adds
 * the file name that ParseFile puts in front.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/TestSupport.h"
#include "tools/synth/src/ScoreError.h"
#include "tools/synth/src/ScoreParser.h"

namespace synth {
namespace {

using nlohmann::json;

// The error cases depend on these names and on the total of 2 bars, so a change here can alter
// what they test. The pattern and the line are short enough to work out by hand.
json MinimalScore() {
  return json::parse(R"({
    "tempo": 120, "bars": 2,
    "instruments": { "kick": { "wave": "kick" }, "bass": { "wave": "saw", "volume": 0.3 } },
    "patterns": { "beat": { "kick": "X.x.|o..." } },
    "lines": { "bassA": { "instrument": "bass", "notes": "A1:1/2 r:0.5 C2+E2 | G1:3/2", "velocity": 0.9 } },
    "sections": [ { "name": "a", "bars": 1, "play": ["beat"] }, { "bars": 1, "play": ["beat", "bassA"] } ]
  })");
}

// Finds a part by name, so the tests don't depend on the order of parts. The reference points into
// the score, which must outlive it. A missing name throws, which fails the test.
const Part& FindPart(const Score& s, const std::string& name) {
  for (const Part& p : s.parts)
    if (p.name == name) return p;
  throw std::runtime_error("no part " + name);
}

TEST(ScoreParser, ReadsGridPatternsLinesAndSections) {
  const Score s = ScoreParser::Parse(MinimalScore());
  EXPECT_EQ(s.tempo, 120);
  EXPECT_EQ(s.bars, 2);
  EXPECT_EQ(s.beatsPerBar, 4);
  EXPECT_EQ(s.stepsPerBeat, 4);
  EXPECT_FALSE(s.loop);
  ASSERT_EQ(s.sections.size(), 2u);
  EXPECT_EQ(s.sections[0].name, "a");
  EXPECT_EQ(s.sections[1].parts.size(), 2u);

  // Steps are 16ths; '|' is only for the eye. X, x and o give three loudness levels.
  const Phrase& kick = FindPart(s, "beat").phrases.at(0);
  // Eight steps at four per beat make 2 beats. The hits sit on steps 0, 2 and 4, hence the starts
  // 0, 0.5 and 1.
  EXPECT_DOUBLE_EQ(kick.length, 2.0);
  ASSERT_EQ(kick.events.size(), 3u);
  EXPECT_DOUBLE_EQ(kick.events[0].start, 0.0);
  EXPECT_DOUBLE_EQ(kick.events[1].start, 0.5);
  EXPECT_DOUBLE_EQ(kick.events[2].start, 1.0);
  EXPECT_GT(kick.events[0].velocity, kick.events[1].velocity);
  EXPECT_GT(kick.events[1].velocity, kick.events[2].velocity);

  const Phrase& bass = FindPart(s, "bassA").phrases.at(0);
  // 1/2 for A1, 0.5 for the rest, 1 for the chord and 3/2 for G1 add up to 3.5. The bar sign adds
  // nothing.
  EXPECT_DOUBLE_EQ(bass.length, 3.5);
  ASSERT_EQ(bass.events.size(), 3u);  // the rest takes time but makes no event
  EXPECT_DOUBLE_EQ(bass.events[1].start, 1.0);
  // A chord is one event with several notes: C2 is 36 and E2 is 40.
  EXPECT_EQ(bass.events[1].midi, (std::vector<int>{36, 40}));
  EXPECT_DOUBLE_EQ(bass.events[1].length, 1.0);  // no length means one beat
  EXPECT_DOUBLE_EQ(bass.events[2].start, 2.0);
  EXPECT_DOUBLE_EQ(bass.events[2].length, 1.5);
  EXPECT_DOUBLE_EQ(bass.events[2].velocity, 0.9);
}

TEST(ScoreParser, DrumsGetWorkingDefaultsThatScoresCanOverride) {
  json doc = MinimalScore();
  doc["instruments"]["kick"]["decay"] = 0.2;
  const Score s = ScoreParser::Parse(doc);
  // The score has just two instruments, so if the first isn't the kick, the second is.
  const Instrument& kick = s.instruments[s.instruments[0].name == "kick" ? 0 : 1];
  // The score sets neither pitch nor sweep, so these values come from the drum defaults: a pitch
  // that falls. Setting the decay must not disturb them.
  EXPECT_GT(kick.pitch, kick.pitchEnd);
  EXPECT_GT(kick.sweep, 0);
  EXPECT_DOUBLE_EQ(kick.decay, 0.2);
}

// One broken score and the error it must give: field is the full path the error has to name, text
// a piece its message has to contain.
struct BadCase {
  const char* name;
  const char* patch;  // JSON merge patch applied to the minimal score
  const char* field;
  const char* text;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// BadCase. Without it, a failing case would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.name << ": " << c.patch;
}

class ScoreParserErrors : public testing::TestWithParam<BadCase> {};

TEST_P(ScoreParserErrors, NameTheFieldAtFault) {
  json doc = MinimalScore();
  // In a merge patch, null removes a key, objects are merged key by key and arrays are replaced
  // whole. So {"tempo": null} tests a missing tempo, while a patch of sections has to give the
  // full list.
  doc.merge_patch(json::parse(GetParam().patch));
  try {
    ScoreParser::Parse(doc);
    // Reached only if the parser took the bad score; without this the case would pass having
    // checked nothing.
    FAIL() << "accepted";
  } catch (const ScoreError& e) {
    EXPECT_EQ(e.field(), GetParam().field) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().text), std::string::npos) << e.what();
    // The message has to begin with the field path, not merely mention it.
    EXPECT_EQ(std::string(e.what()).rfind(GetParam().field, 0), 0u) << e.what();
  }
}

// The empty first argument leaves the suite without a prefix. The lambda at the end names each
// test after its case, so case names must be unique and made of letters and digits. Step positions
// in messages count from 1: in "x..-x..." the '-' has index 3 and is reported at position 4.
INSTANTIATE_TEST_SUITE_P(
    , ScoreParserErrors,
    testing::Values(
        BadCase{"MissingTempo", R"({"tempo": null})", "tempo", "missing"},
        BadCase{"TempoNotANumber", R"({"tempo": "fast"})", "tempo", "number"},
        BadCase{"TempoZero", R"({"tempo": 0})", "tempo", "between"},
        BadCase{"MissingBars", R"({"bars": null})", "bars", "missing"},
        BadCase{"FractionalBars", R"({"bars": 2.5})", "bars", "whole number"},
        BadCase{"BadNoteName", R"({"lines": {"bassA": {"notes": "A1 H2:2"}}})", "lines.bassA.notes",
                "bad note name \"H2\""},
        BadCase{"NoteWithoutOctave", R"({"lines": {"bassA": {"notes": "C"}}})", "lines.bassA.notes", "\"C\""},
        BadCase{"BadChordMember", R"({"lines": {"bassA": {"notes": "C2+X2"}}})", "lines.bassA.notes",
                "\"X2\""},
        BadCase{"ZeroLength", R"({"lines": {"bassA": {"notes": "A1:0"}}})", "lines.bassA.notes",
                "bad length"},
        BadCase{"WordLength", R"({"lines": {"bassA": {"notes": "A1:long"}}})", "lines.bassA.notes",
                "bad length"},
        BadCase{"EmptyLine", R"({"lines": {"bassA": {"notes": " | "}}})", "lines.bassA.notes", "no notes"},
        BadCase{"BadPatternChar", R"({"patterns": {"beat": {"kick": "x..-x..."}}})", "patterns.beat.kick",
                "bad step character '-' at position 4"},
        BadCase{"PatternRowWithoutInstrument", R"({"patterns": {"beat": {"clap": "x..."}}})",
                "patterns.beat.clap", "no instrument"},
        BadCase{"LineWithoutInstrument", R"({"lines": {"bassA": {"instrument": "tuba"}}})",
                "lines.bassA.instrument", "\"tuba\""},
        BadCase{"SectionPlaysUnknownPart", R"({"sections": [{"bars": 2, "play": ["chorus"]}]})",
                "sections[0].play", "\"chorus\""},
        BadCase{"SectionBarsDisagree", R"({"sections": [{"bars": 3}]})", "sections", "add up to 3"},
        BadCase{"NoSections", R"({"sections": []})", "sections", "non-empty"},
        BadCase{"UnknownTopField", R"({"temp": 120})", "temp", "unknown field"},
        BadCase{"UnknownInstrumentField", R"({"instruments": {"bass": {"volum": 1}}})",
                "instruments.bass.volum", "unknown field"},
        BadCase{"UnknownWave", R"({"instruments": {"bass": {"wave": "organ"}}})", "instruments.bass.wave",
                "unknown wave"},
        BadCase{"RunawayEcho", R"({"instruments": {"bass": {"delayFeedback": 1.0}}})",
                "instruments.bass.delayFeedback", "between"},
        BadCase{"LoopNotBool", R"({"loop": "yes"})", "loop", "true or false"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(ScoreParser, FileErrorsNameTheFile) {
  testing_support::TempDir dir;
  const std::string missing = dir / "missing.json";
  try {
    ScoreParser::ParseFile(missing);
    FAIL();
  } catch (const ScoreError& e) {
    // There is no field to blame when the file can't be read, so the path is what the message must
    // give.
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
  }

  const std::string broken = dir / "broken.json";
  // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
  // the file closed before it is parsed. The object is never closed, which makes it invalid JSON.
  std::ofstream(broken) << "{ \"tempo\": 120,";
  try {
    ScoreParser::ParseFile(broken);
    FAIL();
  } catch (const ScoreError& e) {
    EXPECT_NE(std::string(e.what()).find("not valid JSON"), std::string::npos) << e.what();
  }

  const std::string noTempo = dir / "notempo.json";
  json doc = MinimalScore();
  doc.erase("tempo");
  std::ofstream(noTempo) << doc.dump();
  try {
    ScoreParser::ParseFile(noTempo);
    FAIL();
  } catch (const ScoreError& e) {
    // The field stays the bare path within the score; only the message gets the file name in
    // front.
    EXPECT_EQ(e.field(), "tempo");
    EXPECT_EQ(std::string(e.what()), noTempo + ": tempo: required field is missing");
  }
}

}  // namespace
}  // namespace synth
