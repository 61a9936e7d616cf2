// synth: renders a beat score to Ogg Vorbis (44.1 kHz stereo), and optionally writes the
// score's beat grid as JSON for laying a level out on its music.
//
//   synth SCORE.json [-o OUT.ogg] [--beats BEATS.json] [--quality Q] [--stats]
//
// Rendering is deterministic: the same score gives the same PCM bit for bit, and the Ogg
// stream has a fixed serial number, so an unchanged score re-renders to an identical file.
//
// Score format (JSON). Unknown fields are errors, so typos do not pass silently.
//
//   {
//     "name": "Level 1",          optional, written as the Ogg TITLE
//     "tempo": 120,               required, beats per minute (20..400)
//     "bars": 36,                 required; the sections must add up to it
//     "beatsPerBar": 4,           default 4
//     "stepsPerBeat": 4,          default 4: one pattern character is a 16th note
//     "seed": 1,                  noise seed, default 1
//     "volume": 0.8,              master gain, default 0.8; peaks above 0.9 are rounded off, never clipped
//     "loop": false,              true: tails ring on into the start, for seamless looping
//     "tail": 0,                  seconds rendered after the last bar (sound effects)
//     "instruments": {
//       "kick": { "wave": "kick" },
//       "bass": { "wave": "saw", "attack": 0.003, "decay": 0.2, "sustain": 0.4,
//                 "release": 0.05, "cutoff": 300, "filterEnv": 1500, "volume": 0.5 }
//     },
//     "patterns": {               drum rows: one character per step, looping
//       "beat": { "kick": "x...x...x...x...", "hat": "..x...x...x...x." }
//     },
//     "lines": {                  melodic lines: NOTE[:LENGTH] tokens, looping
//       "bassA": { "instrument": "bass", "notes": "A1:1/2 r:1/2 C2:1 | E2+G2:2", "velocity": 1 }
//     },
//     "sections": [               played in order; each part loops for the section's bars
//       { "name": "intro", "bars": 4, "play": ["beat"] },
//       { "name": "main", "bars": 32, "play": ["beat", "bassA"] }
//     ]
//   }
//
// Instruments: "wave" is sine, square, saw, triangle, noise (tones with an ADSR envelope)
// or kick, snare, hat (noise-based drums that ignore note pitch). Fields, all optional:
//   volume (0..4), pan (-1 left .. 1 right);
//   attack, decay, release (seconds), sustain (0..1);
//   cutoff (Hz, 0 = off: low-pass for tones, band-pass for snares, high-pass for hats),
//   resonance (filter Q), filterEnv (Hz added to the cutoff at the onset, fading over decay);
//   detune (cents of a second oscillator), vibratoRate (Hz), vibratoDepth (semitones);
//   pitch, pitchEnd, sweep (drums: start Hz, end Hz, sweep seconds; a tone played from a
//   pattern sounds at pitch), tone (snare: 0 all noise .. 1 all tone);
//   delayBeats, delayFeedback (< 1), delayMix: a ping-pong echo;
//   duck (0..1): how far the instrument dips under every kick.
// Drums come with defaults (kick 150 -> 45 Hz over 0.04 s, decay 0.35 s; snare 185 Hz,
// band 1800 Hz; hat high-pass 7000 Hz, decay 0.05 s).
//
// Pattern characters: X accent, x hit, o ghost (soft), . rest; spaces and | are ignored.
// Row names are instrument names. A pattern loops at its own length.
//
// Line tokens: a note name (C4 is middle C, A4 = 440 Hz; sharps C#4, flats Db4; octaves
// 0..8), several joined by + for a chord, or r for a rest; then :LENGTH in beats ("2",
// "0.5", "3/4"), default 1. A lone | is a bar marker for the reader. A note still
// sounding when its section ends is released there.
//
// Beat list (--beats): { "tempo", "beatsPerBar", "sampleRate", "speed": 12, "lengthSamples",
//   "beats": [ { "beat", "bar", "beatInBar", "sample", "time", "x" } ],
//   "sections": [ { "name", "bar", "bars", "beat", "sample", "time", "x" } ] }
// where x = time × 12, the distance from the level's start point at the runner's speed.
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/synth/src/AtomicFile.h"
#include "tools/synth/src/BeatList.h"
#include "tools/synth/src/OggWriter.h"
#include "tools/synth/src/Renderer.h"
#include "tools/synth/src/ScoreError.h"
#include "tools/synth/src/ScoreParser.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: synth SCORE.json [-o OUT.ogg] [--beats BEATS.json] [--quality Q] [--stats]\n");
  return 2;
}

void WriteText(const std::string& path, const std::string& text) {
  synth::AtomicFile::Write(path, std::vector<unsigned char>(text.begin(), text.end()));
}

}  // namespace

int main(int argc, char** argv) {
  std::string scorePath, oggPath, beatsPath;
  float quality = 0.4f;
  bool stats = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "-o" || arg == "--out") {
      const char* v = value();
      if (!v) return Usage();
      oggPath = v;
    } else if (arg == "--beats") {
      const char* v = value();
      if (!v) return Usage();
      beatsPath = v;
    } else if (arg == "--quality") {
      const char* v = value();
      if (!v) return Usage();
      char* end = nullptr;
      quality = std::strtof(v, &end);
      if (*end != '\0' || quality < -0.1f || quality > 1.0f) {
        std::fprintf(stderr, "synth: --quality must be a number from -0.1 to 1\n");
        return 2;
      }
    } else if (arg == "--stats") {
      stats = true;
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else if (scorePath.empty()) {
      scorePath = arg;
    } else {
      return Usage();
    }
  }
  if (scorePath.empty() || (oggPath.empty() && beatsPath.empty() && !stats)) return Usage();

  try {
    const synth::Score score = synth::ScoreParser::ParseFile(scorePath);
    if (!beatsPath.empty()) WriteText(beatsPath, synth::BeatList::Make(score).dump(1) + "\n");
    if (oggPath.empty() && !stats) return 0;
    const synth::Pcm pcm = synth::Renderer(score).Render();
    if (pcm.clipped > 0)
      std::fprintf(stderr, "synth: warning: %s: %zu samples clipped; lower the volumes\n", scorePath.c_str(),
                   pcm.clipped);
    if (stats)
      std::printf("%s: %zu frames (%.3f s), peak %.3f, rms %.3f\n", scorePath.c_str(), pcm.Frames(),
                  static_cast<double>(pcm.Frames()) / pcm.sampleRate, pcm.Peak(), pcm.Rms());
    if (!oggPath.empty()) {
      synth::OggWriter::Options options;
      options.quality = quality;
      options.title = score.name;
      synth::AtomicFile::Write(oggPath, synth::OggWriter::Encode(pcm, options));
    }
  } catch (const synth::ScoreError& e) {
    std::fprintf(stderr, "synth: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "synth: %s: %s\n", scorePath.c_str(), e.what());
    return 1;
  }
  return 0;
}
