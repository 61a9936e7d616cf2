/*
 * Controls one mixer voice through a mixer pointer, an index and a generation. Setters record the
 * new value in a caller-side mirror and push a command, which Renderer applies at the start of its
 * next block; simple getters read the mirror back. Position and activity also change on the audio
 * side, so their mirrors carry the sequence number of the last command that set them: while it is
 * pending the mirror answers, afterwards the published value does. On an invalid handle setters do
 * nothing and getters return a neutral default.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "MixerCore.h"
#include "engine/Log.h"
#include "engine/audio/Mixer.h"

namespace engine::audio {

namespace {

detail::Command Make(detail::CommandType type, int voice, double value = 0.0) {
  detail::Command c;
  c.type = type;
  c.voice = voice;
  c.value = value;
  return c;
}

}  // namespace

bool Voice::valid() const {
  return mixer_ != nullptr && mixer_->core().Valid(index_, generation_);
}

void Voice::SetClip(AudioClipPtr clip) {
  if (!valid()) return;
  auto& core = mixer_->core();
  detail::VoiceMirror& v = core.voice(index_);
  detail::Command c = Make(detail::CommandType::SetClip, index_);
  c.clip = clip.get();
  // Renderer keeps only the raw pointer and sends the token back when it drops the clip, so the
  // clip is retained before the command is pushed, and before the move below empties it.
  c.token = core.Retain(clip);
  const uint64_t seq = core.Push(c);
  v.clip = std::move(clip);
  v.position = 0.0;
  v.positionSeq = seq;
  v.active = false;
  v.activeSeq = seq;
}

AudioClipPtr Voice::clip() const {
  return valid() ? mixer_->core().voice(index_).clip : nullptr;
}

void Voice::SetLoop(bool loop) {
  if (!valid()) return;
  mixer_->core().voice(index_).loop = loop;
  mixer_->core().Push(Make(detail::CommandType::SetLoop, index_, loop ? 1.0 : 0.0));
}

bool Voice::loop() const {
  return valid() && mixer_->core().voice(index_).loop;
}

void Voice::SetPitch(float pitch) {
  if (!valid()) return;
  // A negative pitch becomes 0, which holds the clip at its position (step 0); NaN or infinity
  // becomes normal speed.
  pitch = std::isfinite(pitch) ? std::max(0.0f, pitch) : 1.0f;
  mixer_->core().voice(index_).pitch = pitch;
  mixer_->core().Push(Make(detail::CommandType::SetPitch, index_, pitch));
}

float Voice::pitch() const {
  return valid() ? mixer_->core().voice(index_).pitch : 1.0f;
}

void Voice::SetVolume(float volume) {
  if (!valid()) return;
  // A non-finite volume becomes silence, since it would otherwise spread to the samples it scales.
  volume = std::isfinite(volume) ? std::max(0.0f, volume) : 0.0f;
  mixer_->core().voice(index_).volume = volume;
  mixer_->core().Push(Make(detail::CommandType::SetVolume, index_, volume));
}

float Voice::volume() const {
  return valid() ? mixer_->core().voice(index_).volume : 0.0f;
}

void Voice::SetMute(bool mute) {
  if (!valid()) return;
  mixer_->core().voice(index_).mute = mute;
  mixer_->core().Push(Make(detail::CommandType::SetMute, index_, mute ? 1.0 : 0.0));
}

bool Voice::mute() const {
  return valid() && mixer_->core().voice(index_).mute;
}

void Voice::SetOutputGroup(MixerGroup* group) {
  if (!valid()) return;
  // Only the group's index travels in the command, and Renderer would look it up among this
  // mixer's own gains.
  if (group != nullptr && group->mixer() != mixer_) {
    Log::Error(Str("[Audio] Mixer group \"", group->name(), "\" belongs to another mixer"));
    return;
  }
  mixer_->core().voice(index_).group = group;
  mixer_->core().Push(Make(detail::CommandType::SetGroup, index_, group != nullptr ? group->index() : -1));
}

MixerGroup* Voice::outputGroup() const {
  return valid() ? mixer_->core().voice(index_).group : nullptr;
}

void Voice::SetFilter(AudioFilter* filter) {
  if (!valid()) return;
  auto& core = mixer_->core();
  detail::VoiceMirror& v = core.voice(index_);
  const bool replacing = v.filter != nullptr;
  v.filter = filter;
  detail::Command c = Make(detail::CommandType::SetFilter, index_);
  c.filter = filter;
  core.Push(c);
  // The caller may destroy the old filter once this returns.
  if (replacing) core.Flush();
}

AudioFilter* Voice::filter() const {
  return valid() ? mixer_->core().voice(index_).filter : nullptr;
}

void Voice::SetTime(double seconds) {
  if (!valid()) return;
  const AudioClipPtr& clip = mixer_->core().voice(index_).clip;
  if (!clip || !std::isfinite(seconds)) return;
  // The small term absorbs rounding: sample 29 read through time() and set again may multiply out
  // to 28.9999999999, which floor alone would turn into 28.
  SetTimeSamples(static_cast<int64_t>(std::floor(seconds * clip->frequency() + 1e-6)));
}

double Voice::time() const {
  if (!valid()) return 0.0;
  const AudioClipPtr& clip = mixer_->core().voice(index_).clip;
  if (!clip) return 0.0;
  auto& core = mixer_->core();
  const detail::VoiceMirror& v = core.voice(index_);
  const double position = core.Pending(v.positionSeq) ? v.position : core.PublishedPosition(index_);
  return position / clip->frequency();
}

void Voice::SetTimeSamples(int64_t samples) {
  if (!valid()) return;
  auto& core = mixer_->core();
  detail::VoiceMirror& v = core.voice(index_);
  if (!v.clip || v.clip->samples() <= 0) return;
  // With 1000 samples, 5000 becomes 999 and -3 becomes 0. Empty clips have returned above, so the
  // upper bound is never below the lower one.
  const int64_t clamped = std::clamp<int64_t>(samples, 0, v.clip->samples() - 1);
  v.position = static_cast<double>(clamped);
  v.positionSeq = core.Push(Make(detail::CommandType::SetPosition, index_, v.position));
}

int64_t Voice::timeSamples() const {
  if (!valid()) return 0;
  auto& core = mixer_->core();
  const detail::VoiceMirror& v = core.voice(index_);
  const double position = core.Pending(v.positionSeq) ? v.position : core.PublishedPosition(index_);
  return static_cast<int64_t>(position);
}

// Continues from the current position instead of rewinding: after Pause it resumes, and after Stop
// or a natural end the position is already 0.
void Voice::Play() {
  if (!valid()) return;
  auto& core = mixer_->core();
  detail::VoiceMirror& v = core.voice(index_);
  // One-shots already sounding keep the voice active even without a clip.
  const bool wasActive = core.Pending(v.activeSeq) ? v.active : core.PublishedActive(index_);
  v.paused = false;
  v.active = wasActive || (v.clip && v.clip->samples() > 0);
  v.activeSeq = core.Push(Make(detail::CommandType::Play, index_));
}

void Voice::Pause() {
  if (!valid()) return;
  mixer_->core().voice(index_).paused = true;
  mixer_->core().Push(Make(detail::CommandType::Pause, index_));
}

void Voice::UnPause() {
  if (!valid()) return;
  mixer_->core().voice(index_).paused = false;
  mixer_->core().Push(Make(detail::CommandType::UnPause, index_));
}

void Voice::Stop() {
  if (!valid()) return;
  auto& core = mixer_->core();
  detail::VoiceMirror& v = core.voice(index_);
  const uint64_t seq = core.Push(Make(detail::CommandType::Stop, index_));
  v.paused = false;
  v.position = 0.0;
  v.positionSeq = seq;
  v.active = false;
  v.activeSeq = seq;
}

// Mixes the clip over whatever the voice already plays, and leaves a pause in force. If all
// one-shot slots are taken, Renderer drops the clip and returns its token; the active flag set
// here then counts only until the command is processed.
void Voice::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!valid() || !clip || clip->samples() <= 0) return;
  auto& core = mixer_->core();
  detail::VoiceMirror& v = core.voice(index_);
  detail::Command c = Make(detail::CommandType::PlayOneShot, index_,
                           std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f);
  c.clip = clip.get();
  c.token = core.Retain(clip);
  v.active = true;
  v.activeSeq = core.Push(c);
}

bool Voice::isPlaying() const {
  if (!valid()) return false;
  auto& core = mixer_->core();
  const detail::VoiceMirror& v = core.voice(index_);
  // Tested first because pausing leaves the active state set, so that UnPause can carry on.
  if (v.paused) return false;
  return core.Pending(v.activeSeq) ? v.active : core.PublishedActive(index_);
}

bool Voice::isPaused() const {
  return valid() && mixer_->core().voice(index_).paused;
}

}  // namespace engine::audio
