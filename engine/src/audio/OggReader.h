#pragma once
// Ogg Vorbis decoding through libvorbisfile, mono or stereo. A damaged stream is an
// error with a reason, never a partial clip.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "DecodedAudio.h"

namespace engine::audio::detail {

class OggReader {
 public:
  static bool Matches(const uint8_t* bytes, size_t size);
  // False with a reason in error when the stream does not decode.
  static bool Decode(const uint8_t* bytes, size_t size, DecodedAudio& out, std::string& error);
  // The stream's length in frames as its last page declares it, or 0 when none does (or
  // it is more than the file could hold).
  static int64_t DeclaredFrames(const uint8_t* bytes, size_t size);
};

// One pass front to back over a stream held in memory (the bytes must outlive it).
class OggDecoder {
 public:
  OggDecoder();
  ~OggDecoder();
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;
  // False with a reason when the headers do not read or the layout is not mono or stereo.
  bool Open(const uint8_t* bytes, size_t size, std::string& error);
  int channels() const { return channels_; }
  long rate() const { return rate_; }
  // Decodes up to maxFrames next frames interleaved into out (room for maxFrames *
  // channels()); 0 at the end of the stream, -1 with a reason when it is damaged.
  long Next(float* out, int maxFrames, std::string& error);
  int64_t framesRead() const { return frames_; }

 private:
  struct State;
  std::unique_ptr<State> state_;
  int channels_ = 0;
  long rate_ = 0;
  int64_t frames_ = 0;
};

}  // namespace engine::audio::detail
