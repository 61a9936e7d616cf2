#include "OggReader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/Log.h"

namespace engine::audio::detail {

namespace {

// Longer than any soundtrack; keeps a broken stream from eating all memory.
constexpr int64_t kMaxSeconds = 30 * 60;
constexpr long kMaxRate = 384000;
constexpr int kChunkFrames = 4096;

// The decoder reads the file from memory through these callbacks.
struct MemorySource {
  const uint8_t* bytes;
  size_t size;
  size_t position;
};

size_t ReadMemory(void* into, size_t itemSize, size_t count, void* source) {
  auto* s = static_cast<MemorySource*>(source);
  if (itemSize == 0) return 0;
  const size_t items = std::min(count, (s->size - s->position) / itemSize);
  if (items > 0) std::memcpy(into, s->bytes + s->position, items * itemSize);
  s->position += items * itemSize;
  return items;
}

// Read as a stream, front to back, as a clip is decoded whole: no seek callback, so the
// decoder never bisects the file for its links (a path that leaks on damaged files).
// No close callback: the bytes belong to the caller.
const ov_callbacks kMemoryCallbacks = {ReadMemory, nullptr, nullptr, nullptr};

const char* Describe(long code) {
  switch (code) {
    case OV_EREAD:
      return "read error";
    case OV_ENOTVORBIS:
      return "no Vorbis data";
    case OV_EVERSION:
      return "unsupported Vorbis version";
    case OV_EBADHEADER:
      return "damaged Vorbis header";
    case OV_EFAULT:
      return "decoder fault";
    // libvorbisfile also reports a hole where a second stream is chained on.
    case OV_HOLE:
      return "pages missing or damaged, or a chained stream";
    case OV_EBADLINK:
      return "damaged link";
    case OV_EINVAL:
      return "invalid stream";
    default:
      return "decoder error";
  }
}

// The stream's length in frames as its last page declares it, or 0: only a hint for
// reserving the samples (a stream read front to back has no total), so it is bounded by
// what the file's size could hold and never trusted beyond that.
int64_t DeclaredFrames(const uint8_t* bytes, size_t size, int64_t maxFrames) {
  constexpr size_t kPageHeader = 27;
  constexpr size_t kMaxPage = 65307;         // the largest an Ogg page can be
  constexpr int64_t kMaxFramesPerByte = 16;  // our soundtracks hold about 4
  if (size < kPageHeader) return 0;
  const size_t stop = size > kMaxPage + kPageHeader ? size - kMaxPage - kPageHeader : 0;
  for (size_t at = size - kPageHeader + 1; at-- > stop;) {
    if (std::memcmp(bytes + at, "OggS", 4) != 0) continue;
    uint64_t granule = 0;
    for (int i = 7; i >= 0; --i) granule = (granule << 8) | bytes[at + 6 + i];
    const auto bound =
        static_cast<uint64_t>(std::min<int64_t>(maxFrames, static_cast<int64_t>(size) * kMaxFramesPerByte));
    return granule <= bound ? static_cast<int64_t>(granule) : 0;
  }
  return 0;
}

}  // namespace

struct OggDecoder::State {
  MemorySource source{};
  OggVorbis_File file{};
  bool open = false;
};

OggDecoder::OggDecoder() : state_(std::make_unique<State>()) {}

OggDecoder::~OggDecoder() {
  if (state_->open) ov_clear(&state_->file);
}

bool OggDecoder::Open(const uint8_t* bytes, size_t size, std::string& error) {
  state_->source = MemorySource{bytes, size, 0};
  // A failed open has already released what it took.
  const int opened = ov_open_callbacks(&state_->source, &state_->file, nullptr, 0, kMemoryCallbacks);
  if (opened != 0) {
    error = Str("not a Vorbis stream (", Describe(opened), ")");
    return false;
  }
  state_->open = true;
  const vorbis_info* info = ov_info(&state_->file, -1);
  if (info == nullptr) {
    error = "not a Vorbis stream (no stream information)";
    return false;
  }
  if (info->channels != 1 && info->channels != 2) {
    error = Str(info->channels, " channels (only mono and stereo are supported)");
    return false;
  }
  if (info->rate <= 0 || info->rate > kMaxRate) {
    error = Str("unsupported sample rate ", info->rate);
    return false;
  }
  channels_ = info->channels;
  rate_ = info->rate;
  return true;
}

long OggDecoder::Next(float* out, int maxFrames, std::string& error) {
  if (!state_->open || channels_ == 0) return 0;
  float** pcm = nullptr;
  int link = 0;
  const long n = ov_read_float(&state_->file, &pcm, maxFrames, &link);
  if (n == 0) return 0;
  if (n < 0) {
    error = Str("damaged stream after ", frames_, " frames (", Describe(n), ")");
    return -1;
  }
  // A clip is one stream with one layout; a chained link is refused (as a hole, above)
  // before it is read, and this keeps the channel reads below in bounds regardless.
  const vorbis_info* now = ov_info(&state_->file, link);
  if (now == nullptr || now->channels != channels_ || now->rate != rate_) {
    error = "the stream changes its channels or sample rate part way";
    return -1;
  }
  frames_ += n;
  for (long f = 0; f < n; ++f) {
    for (int c = 0; c < channels_; ++c) {
      // A damaged codebook can decode to infinities, which would poison the whole mix.
      const float v = pcm[c][f];
      *out++ = std::isfinite(v) ? v : 0.0f;
    }
  }
  return n;
}

bool OggReader::Matches(const uint8_t* bytes, size_t size) {
  return size >= 4 && std::memcmp(bytes, "OggS", 4) == 0;
}

int64_t OggReader::DeclaredFrames(const uint8_t* bytes, size_t size) {
  return detail::DeclaredFrames(bytes, size, kMaxSeconds * kMaxRate);
}

bool OggReader::Decode(const uint8_t* bytes, size_t size, DecodedAudio& out, std::string& error) {
  OggDecoder decoder;
  if (!decoder.Open(bytes, size, error)) return false;
  const int channels = decoder.channels();
  const long rate = decoder.rate();
  const int64_t maxFrames = kMaxSeconds * rate;
  out.data.clear();
  out.data.reserve(static_cast<size_t>(detail::DeclaredFrames(bytes, size, maxFrames)) * channels);

  std::vector<float> chunk(static_cast<size_t>(kChunkFrames) * channels);
  for (;;) {
    const long n = decoder.Next(chunk.data(), kChunkFrames, error);
    if (n == 0) break;
    if (n < 0) return false;
    out.data.insert(out.data.end(), chunk.begin(), chunk.begin() + n * channels);
    if (decoder.framesRead() > maxFrames) {
      error = Str("longer than ", kMaxSeconds, " s");
      return false;
    }
  }
  if (decoder.framesRead() == 0) {
    error = "no audio in the stream";
    return false;
  }
  out.channels = channels;
  out.frequency = static_cast<int>(rate);
  return true;
}

}  // namespace engine::audio::detail
