#include "tools/synth/src/Score.h"

#include <cmath>

namespace synth {

std::int64_t Score::SampleAt(double beat) const {
  // One expression for every position, so beats, notes and the clip length agree exactly.
  return std::llround(beat * 60.0 * kSampleRate / tempo);
}

std::int64_t Score::TotalFrames() const {
  return SampleAt(static_cast<double>(TotalBeats())) + std::llround(tail * kSampleRate);
}

}  // namespace synth
