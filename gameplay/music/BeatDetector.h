#pragma once
// Follows the loudness of the music: the audio side feeds it the music source's
// samples, and once per frame it publishes the smoothed level through OnBeat.
#include <array>
#include <atomic>

#include "engine/Event.h"
#include "engine/audio/AudioFilterBehaviour.h"

class BeatDetector : public engine::AudioFilterBehaviour {
 public:
  const char* TypeName() const override { return "BeatDetector"; }

  // Raised every frame with a quarter of amp while it has handlers.
  static engine::Event<float> OnBeat;

  // Audio thread: a one-pole follower of |first channel| with weight 0.01 per frame.
  void OnAudioFilterRead(float* data, int frames, int channels, int sampleRate) override;
  void Update() override;

  // The level × 7; written by the audio side, read by the frame.
  std::atomic<float> amp{0.0f};
  // The follower's state; touched only by the audio side.
  std::array<float, 2> Smooth{};
};
