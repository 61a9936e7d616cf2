#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/synth/src/Pcm.h"

namespace synth {

// Ogg Vorbis encoding with a fixed stream serial, so the same PCM gives the same file and
// re-rendering an unchanged score leaves the asset untouched.
class OggWriter {
 public:
  struct Options {
    std::uint32_t serial = 0x54524E31;  // fixed on purpose; Ogg usually picks one at random
    float quality = 0.4f;               // Vorbis VBR quality, -0.1 .. 1
    std::string title;
  };
  static std::vector<unsigned char> Encode(const Pcm& pcm, const Options& options);
  static std::vector<unsigned char> Encode(const Pcm& pcm) { return Encode(pcm, Options{}); }
};

}  // namespace synth
