/*
 * Holds a sound either as decoded samples in memory or as an Ogg stream decoded on demand, and
 * reads both through ReadFrames. Load reads a file and tries the stream first; a file that does
 * not qualify goes on to FromMemory, which picks the WAV or Ogg decoder by content. Decoded audio
 * then passes through Create, which checks the format before a clip is built. Every failure is
 * logged and gives null.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "OggReader.h"
#include "OggStream.h"
#include "WavReader.h"
#include "engine/File.h"
#include "engine/Log.h"

namespace engine::audio {

// Divides by channels, so the count must be checked first, as Create does. samples_ counts frames,
// not floats: 88200 floats in stereo are 44100.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> data)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      samples_(static_cast<int64_t>(data.size()) / channels),
      data_(std::move(data)) {}

AudioClip::AudioClip(std::string name, std::shared_ptr<detail::OggStream> stream)
    : name_(std::move(name)),
      channels_(stream->channels()),
      frequency_(stream->frequency()),
      samples_(stream->frames()),
      stream_(std::move(stream)) {}

// Positions are in frames: in stereo, first 100 and count 50 copy 100 floats starting at index
// 200. For decoded data a range that leaves the clip fails without touching out, and wait has no
// effect.
bool AudioClip::ReadFrames(int64_t first, int count, float* out, bool wait) const {
  if (stream_) return stream_->Read(first, count, out, wait);
  if (first < 0 || count < 0 || first + count > samples_) return false;
  std::copy_n(data_.data() + first * channels_, static_cast<size_t>(count) * channels_, out);
  return true;
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                                   std::vector<float> data) {
  // Must come before the whole-frame test below, which would divide by zero for 0 channels.
  if (channels != 1 && channels != 2) {
    Log::Error(
        Str("[AudioClip] \"", name, "\": ", channels, " channels (only mono and stereo are supported)"));
    return nullptr;
  }
  if (frequency <= 0) {
    Log::Error(Str("[AudioClip] \"", name, "\": invalid sample rate ", frequency));
    return nullptr;
  }
  if (data.size() % channels != 0) {
    Log::Error(
        Str("[AudioClip] \"", name, "\": ", data.size(), " samples are not whole frames of ", channels));
    return nullptr;
  }
  return std::shared_ptr<const AudioClip>(
      new AudioClip(std::move(name), channels, frequency, std::move(data)));
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
  auto bytes = File::ReadAllBytes(path);
  if (!bytes) {
    Log::Error(Str("[AudioClip] Could not read \"", path, "\""));
    return nullptr;
  }
  if (detail::OggReader::Matches(bytes->data(), bytes->size())) {
    std::string error;
    auto stream = detail::OggStream::Open(*bytes, kStreamSeconds, error);
    // Open has three outcomes: a stream, null with an error text (a real failure), or null with no
    // text, which falls through to full decoding.
    if (stream) return std::shared_ptr<const AudioClip>(new AudioClip(path, std::move(stream)));
    if (!error.empty()) {
      Log::Error(Str("[AudioClip] Could not load \"", path, "\": ", error));
      return nullptr;
    }
    // Short, or no declared length: decoded whole.
  }
  return FromMemory(bytes->data(), bytes->size(), path);
}

std::shared_ptr<const AudioClip> AudioClip::FromMemory(const uint8_t* bytes, size_t size,
                                                       const std::string& name) {
  detail::DecodedAudio decoded;
  std::string error;
  bool ok = false;
  // The null test comes first so that neither Matches sees a null pointer; null input ends as an
  // unknown format.
  if (bytes != nullptr && detail::WavReader::Matches(bytes, size)) {
    ok = detail::WavReader::Decode(bytes, size, decoded, error);
  } else if (bytes != nullptr && detail::OggReader::Matches(bytes, size)) {
    ok = detail::OggReader::Decode(bytes, size, decoded, error);
  } else {
    error = "neither a WAV nor an Ogg Vorbis file";
  }
  if (!ok) {
    Log::Error(Str("[AudioClip] Could not load \"", name, "\": ", error));
    return nullptr;
  }
  return Create(name, decoded.channels, decoded.frequency, std::move(decoded.data));
}

}  // namespace engine::audio
