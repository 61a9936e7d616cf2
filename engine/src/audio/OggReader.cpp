#include "OggReader.h"

#include <climits>
#include <cstring>

#include "engine/Log.h"

// libstb already carries stb_vorbis's implementation; only the declarations are wanted.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine::audio::detail {

namespace {

// Longer than any soundtrack; keeps a broken stream from eating all memory.
constexpr int64_t kMaxSeconds = 30 * 60;
constexpr int kChunkFrames = 4096;

struct VorbisCloser {
  stb_vorbis* v;
  ~VorbisCloser() {
    if (v != nullptr) stb_vorbis_close(v);
  }
};

}  // namespace

bool OggReader::Matches(const uint8_t* bytes, size_t size) {
  return size >= 4 && std::memcmp(bytes, "OggS", 4) == 0;
}

bool OggReader::Decode(const uint8_t* bytes, size_t size, DecodedAudio& out, std::string& error) {
  if (size > static_cast<size_t>(INT_MAX)) {
    error = "file too large";
    return false;
  }
  int code = 0;
  VorbisCloser vorbis{stb_vorbis_open_memory(bytes, static_cast<int>(size), &code, nullptr)};
  if (vorbis.v == nullptr) {
    error = Str("not a Vorbis stream (decoder error ", code, ")");
    return false;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis.v);
  if (info.channels != 1 && info.channels != 2) {
    error = Str(info.channels, " channels (only mono and stereo are supported)");
    return false;
  }
  if (info.sample_rate == 0 || info.sample_rate > 384000) {
    error = Str("unsupported sample rate ", info.sample_rate);
    return false;
  }
  const int ch = info.channels;
  const int64_t maxFrames = kMaxSeconds * info.sample_rate;
  const int64_t declared = stb_vorbis_stream_length_in_samples(vorbis.v);
  out.data.clear();
  if (declared > 0 && declared <= maxFrames) out.data.reserve(static_cast<size_t>(declared) * ch);

  float buffer[kChunkFrames * 2];
  int64_t frames = 0;
  for (;;) {
    const int n = stb_vorbis_get_samples_float_interleaved(vorbis.v, ch, buffer, kChunkFrames * ch);
    if (n <= 0) break;
    frames += n;
    if (frames > maxFrames) {
      error = Str("longer than ", kMaxSeconds, " s");
      return false;
    }
    out.data.insert(out.data.end(), buffer, buffer + static_cast<size_t>(n) * ch);
  }
  if (frames == 0) {
    error = "no audio in the stream";
    return false;
  }
  out.channels = ch;
  out.frequency = static_cast<int>(info.sample_rate);
  return true;
}

}  // namespace engine::audio::detail
