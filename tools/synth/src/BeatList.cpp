/*
 * Turns a score's tempo grid into JSON, with beats and sections placed by one helper so that a
 * section starts exactly on its first beat.
 */
#include "tools/synth/src/BeatList.h"

#include <nlohmann/json.hpp>

namespace synth {

nlohmann::json BeatList::Make(const Score& score) {
  auto place = [&](nlohmann::json& entry, int beat) {
    const std::int64_t sample = score.SampleAt(beat);
    // Time comes from the rounded sample, not the ideal beat, so it names a real frame: at 120 bpm
    // beat 1 is sample 22050, 0.5 s, x 6.
    const double time = static_cast<double>(sample) / kSampleRate;
    entry["sample"] = sample;
    entry["time"] = time;
    entry["x"] = time * kRunnerSpeed;
  };
  nlohmann::json doc;
  doc["name"] = score.name;
  doc["tempo"] = score.tempo;
  doc["beatsPerBar"] = score.beatsPerBar;
  doc["sampleRate"] = kSampleRate;
  doc["speed"] = kRunnerSpeed;
  doc["lengthSamples"] = score.TotalFrames();
  doc["beats"] = nlohmann::json::array();
  for (int b = 0; b < score.TotalBeats(); ++b) {
    nlohmann::json entry{{"beat", b}, {"bar", b / score.beatsPerBar}, {"beatInBar", b % score.beatsPerBar}};
    place(entry, b);
    doc["beats"].push_back(entry);
  }
  doc["sections"] = nlohmann::json::array();
  // Running sum of the earlier sections' bars; sections of 4 and 32 bars start at bars 0 and 4.
  int bar = 0;
  for (const Section& s : score.sections) {
    nlohmann::json entry{{"name", s.name}, {"bar", bar}, {"bars", s.bars}, {"beat", bar * score.beatsPerBar}};
    place(entry, bar * score.beatsPerBar);
    doc["sections"].push_back(entry);
    bar += s.bars;
  }
  return doc;
}

}  // namespace synth
