#pragma once
// Ogg Vorbis decoding through libvorbisfile, mono or stereo. A damaged stream is an
// error with a reason, never a partial clip.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DecodedAudio.h"

namespace engine::audio::detail {

class OggReader {
 public:
  static bool Matches(const uint8_t* bytes, size_t size);
  // False with a reason in error when the stream does not decode.
  static bool Decode(const uint8_t* bytes, size_t size, DecodedAudio& out, std::string& error);
};

}  // namespace engine::audio::detail
