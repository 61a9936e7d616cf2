#pragma once
// The audio side of the mixer: applies queued commands and sums the voices into the
// output. Runs on the audio thread (or in Mix on the main thread in pull mode); it
// never locks, allocates, frees or logs.
#include <cstdint>

#include "Command.h"

namespace engine::audio::detail {

class Renderer {
 public:
  explicit Renderer(SharedState& shared);

  // Overwrites frames * kChannels floats of out with the next mixed frames. With
  // waitForStreams (pull mode) a streamed clip's frames are waited for; the audio thread
  // cannot wait and plays silence for what is not decoded yet.
  void Render(float* out, int frames, bool waitForStreams);
  // Frames of a streamed clip one block may read.
  static constexpr int kWindowFrames = 1 << 14;
  // Takes every queued command into effect and publishes the result without mixing.
  void ApplyPendingCommands();

 private:
  struct OneShot {
    const AudioClip* clip = nullptr;
    uint64_t token = 0;
    int64_t position = 0;  // fixed point, see Renderer.cpp
    float volumeScale = 1.0f;
  };
  struct VoiceAudio {
    bool used = false;
    const AudioClip* clip = nullptr;
    uint64_t clipToken = 0;
    bool loop = false;
    float pitch = 1.0f;
    float volume = 1.0f;
    bool mute = false;
    int group = -1;
    int64_t position = 0;
    bool playing = false;
    bool paused = false;
    OneShot shots[Mixer::kMaxOneShots];
    int shotCount = 0;
    AudioFilter* filter = nullptr;
  };

  void RenderBlock(float* out, int frames);
  void RenderVoice(VoiceAudio& voice, float* out, int frames);
  void ApplyCommands();
  void Apply(const Command& command);
  void ResetVoice(VoiceAudio& voice);
  void StopOneShots(VoiceAudio& voice);
  void Release(uint64_t token);
  void Publish(int frames);

  SharedState& shared_;
  VoiceAudio voices_[Mixer::kMaxVoices];
  float scratch_[Mixer::kMaxBlockFrames * Mixer::kChannels];
  float window_[kWindowFrames * Mixer::kChannels];
  bool waitForStreams_ = true;
  uint64_t lastSeq_ = 0;
};

}  // namespace engine::audio::detail
