#pragma once
#include <cstdint>
#include <vector>

#include "tools/synth/src/Pcm.h"
#include "tools/synth/src/Score.h"

namespace synth {

// Turns a score into PCM. Pure function of the score: the same score gives the same
// samples bit for bit (noise comes from the score's seed, nothing from the clock).
class Renderer {
 public:
  // A note or hit placed on the song's time line, in frames.
  struct Placed {
    int instrument = 0;
    std::int64_t start = 0;
    std::int64_t gate = 0;
    std::vector<double> frequencies;
    double velocity = 1.0;
  };

  explicit Renderer(const Score& score) : score_(score) {}
  Pcm Render() const;
  // Every note of the song in time order per instrument; sections cut notes at their end.
  std::vector<Placed> Schedule() const;

 private:
  std::vector<float> DuckGains(const std::vector<Placed>& events) const;
  void AddDelay(const Instrument& in, std::vector<float>& left, std::vector<float>& right) const;

  const Score& score_;
};

}  // namespace synth
