#pragma once
// RIFF/WAVE decoding: 16-bit PCM and 32-bit float, mono or stereo (plain or
// WAVE_FORMAT_EXTENSIBLE headers). Every chunk length is checked against the bytes left.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DecodedAudio.h"

namespace engine::audio::detail {

class WavReader {
 public:
  static bool Matches(const uint8_t* bytes, size_t size);
  // False with a reason in error for anything else or anything malformed.
  static bool Decode(const uint8_t* bytes, size_t size, DecodedAudio& out, std::string& error);
};

}  // namespace engine::audio::detail
