#include "OggReader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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

struct FileCloser {
  OggVorbis_File* file;
  ~FileCloser() { ov_clear(file); }
};

}  // namespace

bool OggReader::Matches(const uint8_t* bytes, size_t size) {
  return size >= 4 && std::memcmp(bytes, "OggS", 4) == 0;
}

bool OggReader::Decode(const uint8_t* bytes, size_t size, DecodedAudio& out, std::string& error) {
  MemorySource source{bytes, size, 0};
  OggVorbis_File file;
  // A failed open has already released what it took.
  const int opened = ov_open_callbacks(&source, &file, nullptr, 0, kMemoryCallbacks);
  if (opened != 0) {
    error = Str("not a Vorbis stream (", Describe(opened), ")");
    return false;
  }
  FileCloser closer{&file};
  const vorbis_info* info = ov_info(&file, -1);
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
  const int channels = info->channels;
  const long rate = info->rate;
  const int64_t maxFrames = kMaxSeconds * rate;
  out.data.clear();
  out.data.reserve(static_cast<size_t>(DeclaredFrames(bytes, size, maxFrames)) * channels);

  int64_t frames = 0;
  for (;;) {
    float** pcm = nullptr;
    int link = 0;
    const long n = ov_read_float(&file, &pcm, kChunkFrames, &link);
    if (n == 0) break;
    if (n < 0) {
      error = Str("damaged stream after ", frames, " frames (", Describe(n), ")");
      return false;
    }
    // A clip is one stream with one layout; a chained link is refused (as a hole, above)
    // before it is read, and this keeps the channel reads below in bounds regardless.
    const vorbis_info* now = ov_info(&file, link);
    if (now == nullptr || now->channels != channels || now->rate != rate) {
      error = "the stream changes its channels or sample rate part way";
      return false;
    }
    frames += n;
    if (frames > maxFrames) {
      error = Str("longer than ", kMaxSeconds, " s");
      return false;
    }
    const size_t start = out.data.size();
    out.data.resize(start + static_cast<size_t>(n) * channels);
    float* to = out.data.data() + start;
    for (long f = 0; f < n; ++f) {
      for (int c = 0; c < channels; ++c) {
        // A damaged codebook can decode to infinities, which would poison the whole mix.
        const float v = pcm[c][f];
        *to++ = std::isfinite(v) ? v : 0.0f;
      }
    }
  }
  if (frames == 0) {
    error = "no audio in the stream";
    return false;
  }
  out.channels = channels;
  out.frequency = static_cast<int>(rate);
  return true;
}

}  // namespace engine::audio::detail
