/*
 * Turns the bytes of a WAV file into interleaved float samples. Decode walks the chunk list first,
 * noting the format fields and where the sample data lies, and checks and converts only after the
 * walk, so the two chunks may come in either order. The output is not touched until every check
 * has passed; on failure only the error text is set.
 */
#include "WavReader.h"

#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace engine::audio::detail {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kMaxFrequency = 384000;

uint16_t U16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
// Assembles little-endian bytes whatever the host's byte order. The casts come before the shifts
// so that a top byte of 0x80 or more is not shifted into the sign bit of an int.
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

bool WavReader::Matches(const uint8_t* bytes, size_t size) {
  return size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WAVE", 4) == 0;
}

bool WavReader::Decode(const uint8_t* bytes, size_t size, DecodedAudio& out, std::string& error) {
  if (!Matches(bytes, size)) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  bool haveFormat = false;
  uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
  uint32_t frequency = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;

  size_t offset = 12;
  // Offset never exceeds size, so this unsigned subtraction cannot wrap; Matches has already
  // ensured the first 12 bytes.
  while (size - offset >= 8) {
    const uint8_t* chunk = bytes + offset;
    const size_t chunkSize = U32(chunk + 4);
    const size_t left = size - offset - 8;
    if (chunkSize > left) {
      std::string id(reinterpret_cast<const char*>(chunk), 4);
      for (char& c : id) c = (c >= 32 && c < 127) ? c : '?';  // it goes into the log
      error = Str("chunk \"", id, "\" is cut short");
      return false;
    }
    const uint8_t* body = chunk + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (chunkSize < 16) {
        error = "format chunk too short";
        return false;
      }
      tag = U16(body);
      channels = U16(body + 2);
      frequency = U32(body + 4);
      blockAlign = U16(body + 12);
      bits = U16(body + 14);
      if (tag == kFormatExtensible) {
        if (chunkSize < 40) {
          error = "extensible format chunk too short";
          return false;
        }
        tag = U16(body + 24);  // the first two bytes of the sub-format GUID
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0 && data == nullptr) {
      // The first data chunk wins, while a later format chunk replaces an earlier one.
      data = body;
      dataSize = chunkSize;
    }
    // Chunks are padded to an even length; a missing pad byte at the very end is tolerated.
    const size_t advance = 8 + chunkSize + (chunkSize & 1);
    // A 5-byte chunk advances 8 + 5 + 1 = 14 bytes. If only 13 are left the pad byte is missing,
    // and stepping on would take offset past size.
    if (advance > size - offset) break;
    offset += advance;
  }

  if (!haveFormat) {
    error = "no format chunk";
    return false;
  }
  if (data == nullptr) {
    error = "no data chunk";
    return false;
  }
  if (channels != 1 && channels != 2) {
    error = Str(channels, " channels (only mono and stereo are supported)");
    return false;
  }
  if (frequency == 0 || frequency > kMaxFrequency) {
    error = Str("unsupported sample rate ", frequency);
    return false;
  }
  const bool pcm16 = tag == kFormatPcm && bits == 16;
  const bool float32 = tag == kFormatFloat && bits == 32;
  if (!pcm16 && !float32) {
    error = Str("unsupported encoding (format ", tag, ", ", bits,
                " bits); only 16-bit PCM and 32-bit float are supported");
    return false;
  }
  const size_t bytesPerSample = bits / 8;
  // Also rules out a zero divisor below. For 16-bit stereo the block is 4 bytes, so 10 data bytes
  // give 2 frames, or 4 samples.
  if (blockAlign != channels * bytesPerSample) {
    error = Str("block size ", blockAlign, " does not match ", channels, " channels of ", bits, " bits");
    return false;
  }

  // A trailing partial frame is dropped.
  const size_t count = dataSize / blockAlign * channels;
  out.channels = channels;
  out.frequency = static_cast<int>(frequency);
  out.data.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = data + i * bytesPerSample;
    if (pcm16) {
      // Maps -32768 to exactly -1 and 32767 to just under 1.
      out.data[i] = static_cast<float>(static_cast<int16_t>(U16(p))) / 32768.0f;
    } else {
      const uint32_t raw = U32(p);
      float v;
      std::memcpy(&v, &raw, sizeof(v));
      // A NaN or infinity would poison the whole mix.
      out.data[i] = std::isfinite(v) ? v : 0.0f;
    }
  }
  return true;
}

}  // namespace engine::audio::detail
