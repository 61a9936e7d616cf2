#pragma once
#include <cstddef>
#include <vector>

#include "tools/synth/src/Score.h"

namespace synth {

// Rendered audio: interleaved float frames, 44.1 kHz stereo.
struct Pcm {
  int sampleRate = kSampleRate;
  int channels = kChannels;
  std::vector<float> samples;
  std::size_t clipped = 0;  // samples that went past full scale before the limiter

  std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  float At(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }
  double Peak() const;
  // Root mean square over every sample of every channel.
  double Rms() const;
  // Mean square of the first channel over [from, from + count) frames.
  double Energy(std::size_t from, std::size_t count) const;
};

}  // namespace synth
