#pragma once
// What every decoded result must hold, whichever reader made it: the mixer indexes
// the samples by frame and adds them up, so a bad layout or a NaN would break it.
#include <cmath>
#include <cstddef>

#include "engine/src/audio/DecodedAudio.h"

namespace audio_fuzz {

inline void CheckDecoded(bool ok, const engine::audio::detail::DecodedAudio& out) {
  if (!ok) return;
  if (out.channels != 1 && out.channels != 2) __builtin_trap();
  if (out.frequency <= 0 || out.frequency > 384000) __builtin_trap();
  if (out.data.size() % static_cast<size_t>(out.channels) != 0) __builtin_trap();
  for (float v : out.data) {
    if (!std::isfinite(v)) __builtin_trap();
  }
}

}  // namespace audio_fuzz
