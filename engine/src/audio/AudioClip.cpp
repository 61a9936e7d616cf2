#include "engine/audio/AudioClip.h"

#include "OggReader.h"
#include "WavReader.h"
#include "engine/File.h"
#include "engine/Log.h"

namespace engine::audio {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> data)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      samples_(static_cast<int64_t>(data.size()) / channels),
      data_(std::move(data)) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                                   std::vector<float> data) {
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
  return FromMemory(bytes->data(), bytes->size(), path);
}

std::shared_ptr<const AudioClip> AudioClip::FromMemory(const uint8_t* bytes, size_t size,
                                                       const std::string& name) {
  detail::DecodedAudio decoded;
  std::string error;
  bool ok = false;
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
