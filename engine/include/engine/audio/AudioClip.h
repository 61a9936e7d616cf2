#pragma once
// Decoded sound: immutable interleaved float PCM shared by every voice that plays it.
// Clips are built once on the main thread and never change, so the audio thread can
// read them without any synchronisation.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

class AudioClip {
 public:
  // Wraps already decoded samples. Null (with a logged error) for anything but 1 or 2
  // channels, a non-positive rate, or a sample count that is not whole frames.
  static std::shared_ptr<const AudioClip> Create(std::string name, int channels, int frequency,
                                                 std::vector<float> data);
  // Decodes a WAV (16-bit PCM or 32-bit float) or Ogg Vorbis file, chosen by its
  // contents, not its extension. Null with a logged error when it cannot be read.
  static std::shared_ptr<const AudioClip> Load(const std::string& path);
  static std::shared_ptr<const AudioClip> FromMemory(const uint8_t* bytes, size_t size,
                                                     const std::string& name);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Length in frames (one sample per channel), as the positions of a voice count.
  int64_t samples() const { return samples_; }
  // Length in seconds.
  double length() const { return static_cast<double>(samples_) / frequency_; }
  // Interleaved samples, samples() * channels() of them.
  const float* data() const { return data_.data(); }

 private:
  AudioClip(std::string name, int channels, int frequency, std::vector<float> data);

  std::string name_;
  int channels_;
  int frequency_;
  int64_t samples_;
  std::vector<float> data_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio
