#pragma once
// Small sounds made on the spot: ramps whose sample values tell their position, WAV
// files written byte by byte, and Ogg Vorbis encoded with libvorbisenc.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFilter.h"

namespace audio_fixtures {

// Mono clip whose frame i holds (i + 1) * step, so an output value names the frame played.
engine::audio::AudioClipPtr Ramp(int frames, int frequency = 44100, float step = 1e-4f);
// Mono clip holding value in every frame.
engine::audio::AudioClipPtr Constant(int frames, float value, int frequency = 44100);

struct WavHeader {
  uint16_t format = 1;  // 1 PCM, 3 float, 0xFFFE extensible
  uint16_t subFormat = 1;
  uint16_t channels = 1;
  uint32_t frequency = 44100;
  uint16_t bits = 16;
  uint16_t blockAlign = 0;  // 0: channels * bits / 8
  bool withData = true;
  uint32_t dataSizeOverride = 0;  // non-zero: claim this data size
  std::string extraChunkBefore;   // raw bytes of a chunk body placed as "LIST" before "data"
};
// A WAV file with the given header and raw sample bytes.
std::vector<uint8_t> MakeWav(const WavHeader& header, const std::vector<uint8_t>& sampleBytes);
std::vector<uint8_t> Pcm16Bytes(const std::vector<int16_t>& samples);
std::vector<uint8_t> FloatBytes(const std::vector<float>& samples);

// Ogg Vorbis of interleaved float samples; serial names the logical stream, so two
// encodings with different serials can be chained into one file.
std::vector<uint8_t> EncodeOgg(const std::vector<float>& interleaved, int channels, int frequency,
                               int serial = 1);

// A tap that copies what it is given into storage reserved up front (it runs where
// allocation is not allowed).
class RecordingFilter : public engine::audio::AudioFilter {
 public:
  explicit RecordingFilter(size_t capacity) { samples.reserve(capacity); }
  void OnAudioFilterRead(float* data, int frames, int channels, int sampleRate) override;

  std::vector<float> samples;
  int calls = 0;
  int maxFrames = 0;
  int channels = 0;
  int sampleRate = 0;
  float gain = 1.0f;  // applied in place after recording
};

}  // namespace audio_fixtures
