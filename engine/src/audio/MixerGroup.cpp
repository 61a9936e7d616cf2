/*
 * Converts a group's decibel volume to a linear gain and publishes it through an atomic the mixer
 * core owns.
 */
#include "engine/audio/MixerGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

float MixerGroup::DbToLinear(float dB) {
  if (!(dB > kSilentDb)) return 0.0f;  // also NaN
  // Within the limits, -20 dB gives 10^-1 = 0.1.
  return std::pow(10.0f, std::min(dB, kMaxDb) / 20.0f);
}

MixerGroup::MixerGroup(const Mixer* mixer, int index, std::string name, std::string exposedParameter,
                       std::atomic<float>* gain)
    : mixer_(mixer),
      index_(index),
      name_(std::move(name)),
      exposedParameter_(std::move(exposedParameter)),
      gain_(gain) {
  gain_->store(1.0f, std::memory_order_relaxed);
}

void MixerGroup::SetVolumeDb(float dB) {
  // NaN needs its own test, since clamp would let it through.
  volumeDb_ = std::isnan(dB) ? kSilentDb : std::clamp(dB, kSilentDb, kMaxDb);
  gain_->store(DbToLinear(volumeDb_), std::memory_order_relaxed);
}

}  // namespace engine::audio
