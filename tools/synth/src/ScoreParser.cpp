/*
 * Turns a JSON score into a Score whose instrument and part names have been replaced by integer
 * indexes. ParseFile reads the bytes and passes them to ParseText, which decodes the JSON and
 * passes it to Parse. Parse works in a fixed order because later stages look names up in maps
 * filled by earlier ones: instruments first, then patterns and lines, then sections. The helpers
 * carry the dotted path of the value they check, and the first problem they find leaves the parse
 * with a ScoreError, so a caller never receives a half-filled Score.
 */
#include "tools/synth/src/ScoreParser.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/synth/src/NoteName.h"
#include "tools/synth/src/ScoreError.h"

namespace synth {
namespace {

using nlohmann::json;

std::string Quote(const std::string& s) {
  return "\"" + s + "\"";
}

// Typos in a score should fail loudly instead of silently falling back to a default.
void RejectUnknown(const json& obj, const std::string& path, std::initializer_list<const char*> known) {
  // Callers pass an object that RequireObject has already accepted, so the iterator always has a
  // key to compare.
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    bool found = false;
    for (const char* k : known) found = found || it.key() == k;
    if (!found) throw ScoreError(path.empty() ? it.key() : path + "." + it.key(), "unknown field");
  }
}

// The top level of the score has an empty path, so its fields are reported as "tempo" rather than
// ".tempo".
std::string Join(const std::string& path, const std::string& key) {
  return path.empty() ? key : path + "." + key;
}

// Hands back the same reference it was given, so a call can wrap a lookup in place. The value must
// outlive the result, which holds here because the arguments are parts of the document being
// parsed.
const json& RequireObject(const json& v, const std::string& path) {
  if (!v.is_object()) throw ScoreError(path, "expected an object");
  return v;
}

// Reads an optional or required number and checks it against the inclusive range lo to hi. Only a
// missing key yields the fallback; a key that is present with null or a string is an error. The
// fallback itself is not range-checked, which is why tempo can pass 0 with a range of 20 to 400:
// being required, it never returns that 0.
double Number(const json& obj, const std::string& path, const char* key, double fallback, double lo,
              double hi, bool required = false) {
  const std::string field = Join(path, key);
  if (!obj.contains(key)) {
    if (required) throw ScoreError(field, "required field is missing");
    return fallback;
  }
  const json& v = obj.at(key);
  if (!v.is_number()) throw ScoreError(field, "expected a number");
  const double d = v.get<double>();
  // The finite check is needed for NaN, which would pass both comparisons, since any comparison
  // with NaN is false.
  if (!std::isfinite(d) || d < lo || d > hi) {
    std::ostringstream msg;
    msg << "must be between " << lo << " and " << hi;
    throw ScoreError(field, msg.str());
  }
  return d;
}

// Adds a whole-number check in front of Number, which then deals with missing keys and the range.
// The test is on the JSON type, so 4.0 is refused even though its value is whole. The value and
// limits travel as doubles, which are exact up to 2^53; the largest limit used here, the 32-bit
// maximum for seed, is well inside that.
long long Integer(const json& obj, const std::string& path, const char* key, long long fallback, long long lo,
                  long long hi, bool required = false) {
  const std::string field = Join(path, key);
  if (obj.contains(key) && !obj.at(key).is_number_integer() && !obj.at(key).is_number_unsigned())
    throw ScoreError(field, "expected a whole number");
  return std::llround(Number(obj, path, key, static_cast<double>(fallback), static_cast<double>(lo),
                             static_cast<double>(hi), required));
}

// An optional string that is missing comes back empty, so the caller cannot tell it from one
// written as "".
std::string String(const json& obj, const std::string& path, const char* key, bool required) {
  const std::string field = Join(path, key);
  if (!obj.contains(key)) {
    if (required) throw ScoreError(field, "required field is missing");
    return {};
  }
  if (!obj.at(key).is_string()) throw ScoreError(field, "expected a string");
  return obj.at(key).get<std::string>();
}

// The spelling must match exactly, including case. A new waveform needs an entry in this table and
// in the list inside the error text.
Waveform ParseWave(const std::string& s, const std::string& field) {
  static const std::map<std::string, Waveform> kWaves = {
      {"sine", Waveform::Sine},         {"square", Waveform::Square}, {"saw", Waveform::Saw},
      {"triangle", Waveform::Triangle}, {"noise", Waveform::Noise},   {"kick", Waveform::Kick},
      {"snare", Waveform::Snare},       {"hat", Waveform::Hat}};
  auto it = kWaves.find(s);
  if (it == kWaves.end())
    throw ScoreError(field,
                     "unknown wave " + Quote(s) + " (sine, square, saw, triangle, noise, kick, snare, hat)");
  return it->second;
}

// Builds an instrument in three layers: the defaults of Instrument, then a preset for drum waves,
// then the fields present in the score. The list of known names must match the fields read below,
// because a field missing from it is rejected before it can be read.
Instrument ParseInstrument(const std::string& name, const json& v, const std::string& path) {
  RequireObject(v, path);
  RejectUnknown(v, path, {"wave",          "volume",   "pan",       "attack",    "decay",  "sustain",
                          "release",       "cutoff",   "resonance", "filterEnv", "detune", "vibratoRate",
                          "vibratoDepth",  "pitch",    "pitchEnd",  "sweep",     "tone",   "delayBeats",
                          "delayFeedback", "delayMix", "duck"});
  Instrument in;
  in.name = name;
  // The wave has to be known before the other fields are read, since it decides which preset
  // supplies their fallbacks.
  in.wave = ParseWave(String(v, path, "wave", true), Join(path, "wave"));
  // Drums sound right without any tuning; a score overrides only what it cares about.
  switch (in.wave) {
    case Waveform::Kick:
      in.pitch = 150, in.pitchEnd = 45, in.sweep = 0.04, in.decay = 0.35, in.volume = 0.8;
      break;
    case Waveform::Snare:
      in.pitch = 185, in.decay = 0.18, in.cutoff = 1800, in.tone = 0.35, in.resonance = 0.8;
      break;
    case Waveform::Hat:
      in.decay = 0.05, in.cutoff = 7000;
      break;
    default:
      break;
  }
  // Each call passes the current value as its own fallback, so a missing field keeps the preset. A
  // kick that gives only "decay": 0.5 still has pitch 150, pitchEnd 45 and volume 0.8.
  in.volume = Number(v, path, "volume", in.volume, 0, 4);
  in.pan = Number(v, path, "pan", in.pan, -1, 1);
  in.attack = Number(v, path, "attack", in.attack, 0, 10);
  in.decay = Number(v, path, "decay", in.decay, 0, 10);
  in.sustain = Number(v, path, "sustain", in.sustain, 0, 1);
  in.release = Number(v, path, "release", in.release, 0, 10);
  in.cutoff = Number(v, path, "cutoff", in.cutoff, 0, 20000);
  // The lower limit stays above zero because the filter in Voice.cpp divides by this value.
  in.resonance = Number(v, path, "resonance", in.resonance, 0.3, 20);
  in.filterEnv = Number(v, path, "filterEnv", in.filterEnv, 0, 20000);
  // Detune is in cents, so the limits are one octave down and one octave up. Vibrato depth below
  // is in semitones, where 12 is again an octave.
  in.detune = Number(v, path, "detune", in.detune, -1200, 1200);
  in.vibratoRate = Number(v, path, "vibratoRate", in.vibratoRate, 0, 20);
  in.vibratoDepth = Number(v, path, "vibratoDepth", in.vibratoDepth, 0, 12);
  in.pitch = Number(v, path, "pitch", in.pitch, 0, 20000);
  in.pitchEnd = Number(v, path, "pitchEnd", in.pitchEnd, 0, 20000);
  in.sweep = Number(v, path, "sweep", in.sweep, 0, 2);
  in.tone = Number(v, path, "tone", in.tone, 0, 1);
  in.delayBeats = Number(v, path, "delayBeats", in.delayBeats, 0, 8);
  // Feedback of 1 or more would never die away.
  in.delayFeedback = Number(v, path, "delayFeedback", in.delayFeedback, 0, 0.95);
  in.delayMix = Number(v, path, "delayMix", in.delayMix, 0, 1);
  in.duck = Number(v, path, "duck", in.duck, 0, 1);
  return in;
}

// "1", "0.5", "3/4": a length in beats, which must be positive.
std::optional<double> ParseLength(const std::string& s) {
  if (s.empty()) return std::nullopt;
  // Only the first slash splits the text, so "1/2/3" gives "2/3" as its second half and fails the
  // length check below.
  const auto slash = s.find('/');
  try {
    std::size_t used = 0;
    if (slash == std::string::npos) {
      const double d = std::stod(s, &used);
      // The used count catches trailing text such as "1x", which stod would otherwise read as 1.
      // Writing !(d > 0) instead of d <= 0 also turns NaN away.
      if (used != s.size() || !(d > 0) || !std::isfinite(d)) return std::nullopt;
      return d;
    }
    const std::string a = s.substr(0, slash), b = s.substr(slash + 1);
    std::size_t ua = 0, ub = 0;
    const double num = std::stod(a, &ua), den = std::stod(b, &ub);
    if (ua != a.size() || ub != b.size() || !(num > 0) || !(den > 0)) return std::nullopt;
    // Both halves are positive by now, so there is no division by zero; "3/4" gives 0.75.
    return num / den;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Reads whitespace-separated notes of the form pitch, chord or "r" for a rest, each with an
// optional ":length" in beats that defaults to 1. Notes follow one another without gaps, so the
// start of each is the sum of the lengths before it. With pitches a, b and c, "a+b:1/2 r c" puts a
// two-note event at 0 and c at 1.5, and the phrase is 2.5 beats long.
Phrase ParseNotes(const std::string& text, int instrument, double velocity, const std::string& field) {
  Phrase phrase;
  phrase.instrument = instrument;
  std::istringstream in(text);
  std::string token;
  int index = 0;
  double at = 0;
  while (in >> token) {
    if (token == "|") continue;  // bar marker, for the reader only
    // Counts notes and rests but not bar markers, so the number in an error matches what the
    // author counts in the text.
    ++index;
    const std::string where = " (note " + std::to_string(index) + ")";
    const auto colon = token.find(':');
    // Without a colon the position is npos, and substr then takes the whole token.
    const std::string pitch = token.substr(0, colon);
    double length = 1.0;
    if (colon != std::string::npos) {
      const auto parsed = ParseLength(token.substr(colon + 1));
      if (!parsed) throw ScoreError(field, "bad length in " + Quote(token) + where);
      length = *parsed;
    }
    // A rest adds no event but still moves the time on below. A line made only of rests is
    // therefore accepted, with a length and no events.
    if (pitch != "r") {
      NoteEvent ev;
      ev.start = at;
      ev.length = length;
      ev.velocity = velocity;
      std::size_t from = 0;
      // Walks the names between plus signs and collects them in one event, so the notes of a chord
      // share start, length and velocity.
      while (true) {
        const auto plus = pitch.find('+', from);
        const std::string one =
            pitch.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        const auto midi = NoteName::ToMidi(one);
        if (!midi) throw ScoreError(field, "bad note name " + Quote(one) + " in " + Quote(token) + where);
        ev.midi.push_back(*midi);
        if (plus == std::string::npos) break;
        from = plus + 1;
      }
      phrase.events.push_back(ev);
    }
    at += length;
  }
  if (index == 0) throw ScoreError(field, "no notes");
  phrase.length = at;
  return phrase;
}

// Reads one character per step: X, x and o are hits of falling loudness and a dot is silence. With
// 4 steps per beat a step lasts 0.25 beats, so "X.o. x" gives hits at 0, 0.5 and 1.0 and a length
// of 1.25.
Phrase ParseSteps(const std::string& text, int instrument, int stepsPerBeat, const std::string& field) {
  Phrase phrase;
  phrase.instrument = instrument;
  const double step = 1.0 / stepsPerBeat;
  int steps = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Spaces and bar markers take no time. They still count towards the position in the error
    // below, which is the 1-based place in the string rather than the step number.
    if (c == ' ' || c == '|') continue;
    double velocity = 0;
    switch (c) {
      case 'X':
        velocity = 1.0;
        break;
      case 'x':
        velocity = 0.8;
        break;
      case 'o':
        velocity = 0.45;
        break;
      case '.':
        break;
      default:
        throw ScoreError(field, std::string("bad step character '") + c + "' at position " +
                                    std::to_string(i + 1) + " (use X, x, o or .)");
    }
    // The start is computed from the step count instead of being summed, so rounding does not
    // build up over a long pattern. The note list stays empty because a step has no pitch.
    if (velocity > 0) phrase.events.push_back(NoteEvent{steps * step, step, {}, velocity});
    ++steps;
  }
  if (steps == 0) throw ScoreError(field, "no steps");
  phrase.length = steps * step;
  return phrase;
}

}  // namespace

// Fields are read by name through a const document, where operator[] requires the key to exist.
// That is why each direct lookup below comes after a contains check.
Score ScoreParser::Parse(const json& doc) {
  RequireObject(doc, "");
  RejectUnknown(doc, "",
                {"name", "tempo", "bars", "beatsPerBar", "stepsPerBeat", "seed", "volume", "loop", "tail",
                 "instruments", "patterns", "lines", "sections"});
  Score score;
  score.name = String(doc, "", "name", false);
  score.tempo = Number(doc, "", "tempo", 0, 20, 400, true);
  score.bars = static_cast<int>(Integer(doc, "", "bars", 0, 1, 1000, true));
  score.beatsPerBar = static_cast<int>(Integer(doc, "", "beatsPerBar", 4, 1, 16));
  score.stepsPerBeat = static_cast<int>(Integer(doc, "", "stepsPerBeat", 4, 1, 32));
  score.seed =
      static_cast<std::uint32_t>(Integer(doc, "", "seed", 1, 0, std::numeric_limits<std::uint32_t>::max()));
  score.volume = Number(doc, "", "volume", 0.8, 0, 4);
  score.tail = Number(doc, "", "tail", 0, 0, 30);
  if (doc.contains("loop")) {
    if (!doc["loop"].is_boolean()) throw ScoreError("loop", "expected true or false");
    score.loop = doc["loop"].get<bool>();
  }

  // The JSON library keeps object keys sorted, so indexes follow name order and not the order in
  // the file: "kick" written before "bass" still gives bass 0 and kick 1.
  if (!doc.contains("instruments")) throw ScoreError("instruments", "required field is missing");
  const json& instruments = RequireObject(doc["instruments"], "instruments");
  if (instruments.empty()) throw ScoreError("instruments", "no instruments");
  std::map<std::string, int> instrumentIndex;
  for (auto it = instruments.begin(); it != instruments.end(); ++it) {
    // The size before push_back is the index the new instrument is about to take.
    instrumentIndex[it.key()] = static_cast<int>(score.instruments.size());
    score.instruments.push_back(ParseInstrument(it.key(), it.value(), "instruments." + it.key()));
  }

  // Patterns and lines share one list and one index map, so a section can name either kind without
  // saying which.
  std::map<std::string, int> partIndex;
  auto addPart = [&](Part part, const std::string& field) {
    // Keys within one JSON object are unique, so a repeat here can only be a line with the name of
    // a pattern.
    if (partIndex.count(part.name)) throw ScoreError(field, "name is used by both a pattern and a line");
    // The name must be stored before the part is moved away on the next line.
    partIndex[part.name] = static_cast<int>(score.parts.size());
    score.parts.push_back(std::move(part));
  };
  if (doc.contains("patterns")) {
    const json& patterns = RequireObject(doc["patterns"], "patterns");
    for (auto it = patterns.begin(); it != patterns.end(); ++it) {
      const std::string path = "patterns." + it.key();
      const json& rows = RequireObject(it.value(), path);
      if (rows.empty()) throw ScoreError(path, "no rows");
      Part part{it.key(), {}};
      // Each row key names an instrument and becomes a phrase of its own. Rows may differ in
      // length, since each phrase keeps the length of its own step string.
      for (auto row = rows.begin(); row != rows.end(); ++row) {
        const std::string field = path + "." + row.key();
        auto inst = instrumentIndex.find(row.key());
        if (inst == instrumentIndex.end()) throw ScoreError(field, "no instrument named " + Quote(row.key()));
        if (!row.value().is_string()) throw ScoreError(field, "expected a step string such as \"x...x...\"");
        part.phrases.push_back(
            ParseSteps(row.value().get<std::string>(), inst->second, score.stepsPerBeat, field));
      }
      addPart(std::move(part), path);
    }
  }
  if (doc.contains("lines")) {
    const json& lines = RequireObject(doc["lines"], "lines");
    for (auto it = lines.begin(); it != lines.end(); ++it) {
      const std::string path = "lines." + it.key();
      const json& line = RequireObject(it.value(), path);
      RejectUnknown(line, path, {"instrument", "notes", "velocity"});
      const std::string inst = String(line, path, "instrument", true);
      auto found = instrumentIndex.find(inst);
      if (found == instrumentIndex.end())
        throw ScoreError(path + ".instrument", "no instrument named " + Quote(inst));
      const double velocity = Number(line, path, "velocity", 1.0, 0, 4);
      // The phrase stores the instrument's index, not its name, so the order of score.instruments
      // must not change after this.
      Phrase phrase = ParseNotes(String(line, path, "notes", true), found->second, velocity, path + ".notes");
      addPart(Part{it.key(), {std::move(phrase)}}, path);
    }
  }

  if (!doc.contains("sections")) throw ScoreError("sections", "required field is missing");
  const json& sections = doc["sections"];
  if (!sections.is_array() || sections.empty()) throw ScoreError("sections", "expected a non-empty list");
  // Running total of section bars, compared with the declared count once all sections are read.
  int bars = 0;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const std::string path = "sections[" + std::to_string(i) + "]";
    const json& s = RequireObject(sections[i], path);
    RejectUnknown(s, path, {"name", "bars", "play"});
    Section section;
    section.name = String(s, path, "name", false);
    section.bars = static_cast<int>(Integer(s, path, "bars", 0, 1, 1000, true));
    // A section without "play" is valid and has no parts, which leaves it silent for its bars. A
    // name listed twice is added twice.
    if (s.contains("play")) {
      if (!s["play"].is_array())
        throw ScoreError(path + ".play", "expected a list of pattern and line names");
      for (const json& name : s["play"]) {
        if (!name.is_string()) throw ScoreError(path + ".play", "expected a list of pattern and line names");
        auto part = partIndex.find(name.get<std::string>());
        if (part == partIndex.end())
          throw ScoreError(path + ".play", "no pattern or line named " + Quote(name.get<std::string>()));
        section.parts.push_back(part->second);
      }
    }
    bars += section.bars;
    score.sections.push_back(std::move(section));
  }
  // The declared length is a cross-check: sections of 4 and 8 bars need "bars": 12 at the top.
  if (bars != score.bars)
    throw ScoreError("sections", "bars add up to " + std::to_string(bars) + " but the score has " +
                                     std::to_string(score.bars));
  return score;
}

Score ScoreParser::ParseText(const std::string& text) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    // The field is empty because broken JSON has no path to point at; the library's text gives the
    // position instead.
    throw ScoreError("", std::string("not valid JSON: ") + e.what());
  }
  return Parse(doc);
}

Score ScoreParser::ParseFile(const std::string& path) {
  // Binary mode passes the bytes through unchanged, so positions in JSON errors match the file on
  // every platform.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScoreError("", "cannot open the score", path);
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return ParseText(text.str());
  } catch (const ScoreError& e) {
    // Rebuilt from field and detail rather than what(), which already contains the field. The
    // message then reads file, field, detail, each once.
    throw ScoreError(e.field(), e.detail(), path);
  }
}

}  // namespace synth
