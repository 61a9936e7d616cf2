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

namespace detail {
class OggStream;
}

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
  // Interleaved samples, samples() * channels() of them; null for a streamed clip.
  const float* data() const { return stream_ ? nullptr : data_.data(); }

  // A long Ogg soundtrack loaded from a file is decoded ahead of the mixer on a thread of
  // its own instead of whole at load; the mixer reads it through ReadFrames.
  bool streamed() const { return stream_ != nullptr; }
  // Frames [first, first + count) interleaved into out (each below samples()). For a
  // streamed clip the frames not decoded yet are waited for with wait set, otherwise it
  // is false at once. A streamed clip serves one playing voice at a time well: two far
  // apart make its decoder start over again and again.
  bool ReadFrames(int64_t first, int count, float* out, bool wait) const;
  // Clips at least this long stream when loaded from a file.
  static constexpr double kStreamSeconds = 20.0;

 private:
  AudioClip(std::string name, int channels, int frequency, std::vector<float> data);
  AudioClip(std::string name, std::shared_ptr<detail::OggStream> stream);

  std::string name_;
  int channels_;
  int frequency_;
  int64_t samples_;
  std::vector<float> data_;
  std::shared_ptr<detail::OggStream> stream_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio
