/*
 * Measures levels of rendered audio, summing in double to keep precision over long clips.
 */
#include "tools/synth/src/Pcm.h"

#include <algorithm>
#include <cmath>

namespace synth {

double Pcm::Peak() const {
  double peak = 0;
  for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return peak;
}

double Pcm::Rms() const {
  // Avoids 0/0, which would give NaN.
  if (samples.empty()) return 0;
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

double Pcm::Energy(std::size_t from, std::size_t count) const {
  // Only existing frames count: with 100 frames, from 90 and count 20 average over 10.
  const std::size_t end = std::min(Frames(), from + count);
  if (from >= end) return 0;
  double sum = 0;
  for (std::size_t i = from; i < end; ++i) sum += static_cast<double>(At(i, 0)) * At(i, 0);
  return sum / static_cast<double>(end - from);
}

}  // namespace synth
