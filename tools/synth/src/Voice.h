#pragma once
#include <cstdint>
#include <vector>

#include "tools/synth/src/Score.h"

namespace synth {

// One sounding note, chord or drum hit of an instrument, rendered to mono samples from its
// onset. The result runs past the gate by the release (tones) or lasts the decay (drums).
class Voice {
 public:
  Voice(const Instrument& instrument, std::vector<double> frequencies, std::int64_t gate, double velocity,
        std::uint64_t seed);
  std::vector<float> Render() const;
  // How long a voice can ring after its gate closes, in frames.
  static std::int64_t TailFrames(const Instrument& instrument);

 private:
  std::vector<float> RenderTone() const;
  std::vector<float> RenderDrum() const;

  const Instrument& in_;
  std::vector<double> frequencies_;
  std::int64_t gate_;
  double velocity_;
  std::uint64_t seed_;
};

}  // namespace synth
