#pragma once
// A tap on one voice's output, run on the audio thread (or inside Mixer::Mix in pull
// mode) once per mixed block. It must not lock, allocate or log: hand results to the
// main thread through atomics. It may change the samples in place.

namespace engine::audio {

class AudioFilter {
 public:
  virtual ~AudioFilter() = default;
  // data holds frames * channels interleaved samples of the voice after its own
  // volume and before its group's volume. A voice that is not playing delivers
  // silence, so level followers decay instead of freezing.
  virtual void OnAudioFilterRead(float* data, int frames, int channels, int sampleRate) = 0;
};

}  // namespace engine::audio
