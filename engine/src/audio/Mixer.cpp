/*
 * The mixer's public face over MixerCore, which holds the voices and the command queue. Sound is
 * rendered either by the Mix calls here or by the open device, not by both. Groups are owned here
 * and found by linear search, while voices are handed out as a slot index with a generation.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "MixerCore.h"
#include "engine/Log.h"

namespace engine::audio {

Mixer::Mixer() : core_(std::make_unique<detail::MixerCore>()) {}

Mixer::~Mixer() = default;

bool Mixer::OpenDevice() {
  return core_->OpenDevice();
}

void Mixer::CloseDevice() {
  core_->CloseDevice();
}

bool Mixer::deviceOpen() const {
  return core_->deviceOpen();
}

void Mixer::Mix(int frames) {
  // A negative count is raised to zero before the cast, which would otherwise turn it into a huge
  // size.
  output_.resize(static_cast<size_t>(std::max(frames, 0)) * kChannels);
  Mix(output_.data(), std::max(frames, 0));
}

void Mixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  if (core_->deviceOpen()) {
    // Two consumers of the command queue would corrupt it; the device is the clock now.
    Log::Error("[Audio] Mix called while the audio device is open");
    // The caller still gets a defined buffer, silence, instead of whatever it held before.
    std::fill(out, out + static_cast<size_t>(frames) * kChannels, 0.0f);
    return;
  }
  core_->Render(out, frames);
}

int Mixer::MixFor(double deltaSeconds) {
  // The negated test also catches NaN; the carried remainder is left as it was.
  if (!(deltaSeconds > 0.0) || !std::isfinite(deltaSeconds)) {
    output_.clear();
    return 0;
  }
  // Fractions of a frame carry over between calls: if 1/60 s is 735 frames, 1/120 s is 367.5, so
  // one call gives 367 and the next 368.
  frameRemainder_ += deltaSeconds * kSampleRate;
  // The small slack keeps 1/60 s from rounding down to 734.999... frames.
  const double whole = std::floor(frameRemainder_ + 1e-6);
  // The slack can round up past the real sum, so the tiny negative rest is cut to zero.
  frameRemainder_ = std::max(0.0, frameRemainder_ - whole);
  const int frames = static_cast<int>(whole);
  Mix(frames);
  return frames;
}

int64_t Mixer::framesMixed() const {
  return core_->framesMixed();
}

MixerGroup* Mixer::CreateGroup(const std::string& name, const std::string& exposedParameter) {
  for (const auto& g : groups_) {
    // An empty parameter is exempt, so several groups can go without one.
    if (g->name() == name || (!exposedParameter.empty() && g->exposedParameter() == exposedParameter)) {
      Log::Error(
          Str("[Audio] Mixer group \"", name, "\" or parameter \"", exposedParameter, "\" already exists"));
      return nullptr;
    }
  }
  if (static_cast<int>(groups_.size()) >= kMaxGroups) {
    Log::Error(Str("[Audio] Too many mixer groups, \"", name, "\" not created"));
    return nullptr;
  }
  // The index also picks the group's shared gain slot, which the limit above keeps in bounds.
  const int index = static_cast<int>(groups_.size());
  groups_.push_back(std::unique_ptr<MixerGroup>(
      new MixerGroup(this, index, name, exposedParameter, core_->groupGain(index))));
  return groups_.back().get();
}

MixerGroup* Mixer::FindGroup(const std::string& name) const {
  for (const auto& g : groups_) {
    if (g->name() == name) return g.get();
  }
  return nullptr;
}

bool Mixer::SetFloat(const std::string& parameter, float dB) {
  for (const auto& g : groups_) {
    if (g->exposedParameter() == parameter) {
      g->SetVolumeDb(dB);
      return true;
    }
  }
  Log::Warning(Str("[Audio] No mixer parameter \"", parameter, "\""));
  return false;
}

bool Mixer::GetFloat(const std::string& parameter, float* dB) const {
  for (const auto& g : groups_) {
    if (g->exposedParameter() == parameter) {
      if (dB != nullptr) *dB = g->volumeDb();
      return true;
    }
  }
  return false;
}

Voice Mixer::CreateVoice() {
  const int index = core_->Allocate();
  if (index < 0) {
    Log::Error(Str("[Audio] All ", kMaxVoices, " voices are in use"));
    return Voice();
  }
  // Allocate raises the generation each time a slot is reused, so handles from its earlier use
  // fail Valid.
  return Voice(this, index, core_->voice(index).generation);
}

void Mixer::DestroyVoice(Voice& voice) {
  // A stale handle is ignored and cannot free the voice that now has the slot.
  if (voice.mixer_ != this || !core_->Valid(voice.index_, voice.generation_)) return;
  core_->Free(voice.index_);
  voice = Voice();
}

void Mixer::Flush() {
  core_->Flush();
}

}  // namespace engine::audio
