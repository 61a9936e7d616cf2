#pragma once
// A mixer group: the voices routed to it are scaled by its volume, which is exposed
// under a parameter name ("MusicVolume", "SFXVolume") in decibels.
#include <atomic>
#include <string>

namespace engine::audio {

class Mixer;

class MixerGroup {
 public:
  // At or below this level a group is silent (gain exactly 0).
  static constexpr float kSilentDb = -80.0f;
  static constexpr float kMaxDb = 20.0f;

  // 10^(dB/20), with kSilentDb and below mapping to 0.
  static float DbToLinear(float dB);

  const std::string& name() const { return name_; }
  const std::string& exposedParameter() const { return exposedParameter_; }
  // Clamped to [kSilentDb, kMaxDb]; takes effect from the next mixed block.
  void SetVolumeDb(float dB);
  float volumeDb() const { return volumeDb_; }
  float linearGain() const { return gain_->load(std::memory_order_relaxed); }
  int index() const { return index_; }
  const Mixer* mixer() const { return mixer_; }

 private:
  friend class Mixer;
  MixerGroup(const Mixer* mixer, int index, std::string name, std::string exposedParameter,
             std::atomic<float>* gain);

  const Mixer* mixer_;
  int index_;
  std::string name_;
  std::string exposedParameter_;
  float volumeDb_ = 0.0f;
  // Owned by the mixer; the audio thread reads it.
  std::atomic<float>* gain_;
};

}  // namespace engine::audio
