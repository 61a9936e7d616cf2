#include "Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFilter.h"

namespace engine::audio::detail {

namespace {

// Positions are fixed point: one clip frame is kUnitsPerFrame units, so a clip at any
// rate played at pitch 1 advances by exactly clip rate / output rate frames per output
// frame, with no drift however long it plays (a summed double step loses whole frames).
constexpr int64_t kFractionUnits = 1 << 16;
constexpr int64_t kUnitsPerFrame = Mixer::kSampleRate * kFractionUnits;

int64_t StepFor(const AudioClip& clip, float pitch) {
  return std::llround(static_cast<double>(clip.frequency()) * pitch * kFractionUnits);
}

// Adds gain * clip, resampled linearly from position by step units per output frame,
// into the stereo out. Returns false when a non-looping clip ran out.
bool Accumulate(const AudioClip& clip, int64_t& position, int64_t step, bool loop, float gain, float* out,
                int frames) {
  const int64_t n = clip.samples();
  if (n <= 0) return false;
  const int64_t length = n * kUnitsPerFrame;
  const float* data = clip.data();
  const int ch = clip.channels();
  for (int f = 0; f < frames; ++f) {
    const int64_t i = position / kUnitsPerFrame;
    const float t = static_cast<float>(position % kUnitsPerFrame) / static_cast<float>(kUnitsPerFrame);
    int64_t j = i + 1;
    // Interpolate across the seam of a loop; hold the last frame at the end of a one-time play.
    if (j >= n) j = loop ? 0 : n - 1;
    const float* a = data + i * ch;
    const float* b = data + j * ch;
    const float left = a[0] + (b[0] - a[0]) * t;
    const float right = ch == 2 ? a[1] + (b[1] - a[1]) * t : left;
    out[2 * f] += gain * left;
    out[2 * f + 1] += gain * right;
    position += step;
    if (position >= length) {
      if (!loop) return false;
      position %= length;
    }
  }
  return true;
}

// The same for a streamed clip: the frames this block touches are first read into
// window (the same samples as a clip held whole, so the mix is the same). When they are
// not decoded yet (only on the audio thread, which cannot wait) the block is silent but
// the position moves on, so the music keeps its time.
bool AccumulateStreamed(const AudioClip& clip, int64_t& position, int64_t step, bool loop, float gain,
                        float* out, int frames, float* window, bool wait) {
  const int64_t n = clip.samples();
  if (n <= 0) return false;
  const int64_t length = n * kUnitsPerFrame;
  const int ch = clip.channels();
  const int64_t i0 = position / kUnitsPerFrame;
  // Frames i0 .. the last one the block interpolates towards, counted on past a loop's seam.
  const int64_t span = (position + step * std::max(frames - 1, 0)) / kUnitsPerFrame - i0 + 2;
  bool have = span <= Renderer::kWindowFrames;
  for (int64_t v = i0; have && v < i0 + span;) {
    if (!loop && v >= n) break;  // past a one-time play's end: its last frame is held below
    const int64_t at = v % n;
    const int64_t run = std::min(i0 + span - v, n - at);
    have = clip.ReadFrames(at, static_cast<int>(run), window + (v - i0) * ch, wait);
    v += run;
  }
  if (!have) {
    const int64_t end = position + step * frames;
    if (end >= length && !loop) return false;
    position = end % length;
    return true;
  }
  int64_t virt = position;  // position without the wrap, to index the window
  for (int f = 0; f < frames; ++f) {
    const int64_t i = position / kUnitsPerFrame;
    const float t = static_cast<float>(position % kUnitsPerFrame) / static_cast<float>(kUnitsPerFrame);
    const float* a = window + (virt / kUnitsPerFrame - i0) * ch;
    const float* b = !loop && i + 1 >= n ? a : a + ch;
    const float left = a[0] + (b[0] - a[0]) * t;
    const float right = ch == 2 ? a[1] + (b[1] - a[1]) * t : left;
    out[2 * f] += gain * left;
    out[2 * f + 1] += gain * right;
    position += step;
    virt += step;
    if (position >= length) {
      if (!loop) return false;
      position %= length;
    }
  }
  return true;
}

int64_t ToUnits(const AudioClip* clip, double frames) {
  if (clip == nullptr || clip->samples() <= 0 || !(frames > 0.0)) return 0;
  const double last = static_cast<double>(clip->samples() - 1);
  return std::llround(std::min(frames, last) * static_cast<double>(kUnitsPerFrame));
}

double ToFrames(int64_t units) {
  return static_cast<double>(units) / static_cast<double>(kUnitsPerFrame);
}

}  // namespace

Renderer::Renderer(SharedState& shared) : shared_(shared) {
  std::memset(scratch_, 0, sizeof(scratch_));
}

void Renderer::Render(float* out, int frames, bool waitForStreams) {
  waitForStreams_ = waitForStreams;
  int done = 0;
  while (done < frames) {
    const int n = std::min(frames - done, Mixer::kMaxBlockFrames);
    RenderBlock(out + static_cast<size_t>(done) * Mixer::kChannels, n);
    done += n;
  }
}

void Renderer::ApplyPendingCommands() {
  ApplyCommands();
  Publish(0);
}

void Renderer::RenderBlock(float* out, int frames) {
  ApplyCommands();
  std::fill(out, out + static_cast<size_t>(frames) * Mixer::kChannels, 0.0f);
  for (VoiceAudio& voice : voices_) {
    if (voice.used) RenderVoice(voice, out, frames);
  }
  Publish(frames);
}

void Renderer::RenderVoice(VoiceAudio& voice, float* out, int frames) {
  const bool sounding = !voice.paused && ((voice.playing && voice.clip != nullptr) || voice.shotCount > 0);
  // A silent voice without a tap costs nothing; one with a tap still feeds it silence.
  if (!sounding && voice.filter == nullptr) return;
  const size_t count = static_cast<size_t>(frames) * Mixer::kChannels;
  std::fill(scratch_, scratch_ + count, 0.0f);
  if (sounding) {
    const float gain = voice.mute ? 0.0f : voice.volume;
    if (voice.playing && voice.clip != nullptr) {
      const int64_t step = StepFor(*voice.clip, voice.pitch);
      const bool more =
          voice.clip->streamed()
              ? AccumulateStreamed(*voice.clip, voice.position, step, voice.loop, gain, scratch_, frames,
                                   window_, waitForStreams_)
              : Accumulate(*voice.clip, voice.position, step, voice.loop, gain, scratch_, frames);
      if (!more) {
        voice.playing = false;
        voice.position = 0;
      }
    }
    for (int s = 0; s < voice.shotCount;) {
      OneShot& shot = voice.shots[s];
      if (Accumulate(*shot.clip, shot.position, StepFor(*shot.clip, voice.pitch), false,
                     gain * shot.volumeScale, scratch_, frames)) {
        ++s;
        continue;
      }
      Release(shot.token);
      voice.shots[s] = voice.shots[--voice.shotCount];
      voice.shots[voice.shotCount] = OneShot{};
    }
  }
  if (voice.filter != nullptr)
    voice.filter->OnAudioFilterRead(scratch_, frames, Mixer::kChannels, Mixer::kSampleRate);
  const float groupGain =
      voice.group >= 0 ? shared_.groupGains[voice.group].load(std::memory_order_relaxed) : 1.0f;
  if (groupGain == 0.0f) return;
  for (size_t i = 0; i < count; ++i) out[i] += groupGain * scratch_[i];
}

void Renderer::ApplyCommands() {
  Command command;
  while (shared_.commands.TryPop(command)) {
    Apply(command);
    lastSeq_ = command.seq;
  }
}

void Renderer::Apply(const Command& c) {
  if (c.voice < 0 || c.voice >= Mixer::kMaxVoices) {
    Release(c.token);
    return;
  }
  VoiceAudio& v = voices_[c.voice];
  switch (c.type) {
    case CommandType::CreateVoice:
      ResetVoice(v);
      v.used = true;
      break;
    case CommandType::DestroyVoice:
      ResetVoice(v);
      break;
    case CommandType::SetClip:
      Release(v.clipToken);
      v.clip = c.clip;
      v.clipToken = c.token;
      v.position = 0;
      v.playing = false;
      break;
    case CommandType::SetLoop:
      v.loop = c.value != 0.0;
      break;
    case CommandType::SetPitch:
      v.pitch = std::max(0.0f, static_cast<float>(c.value));
      break;
    case CommandType::SetVolume:
      v.volume = static_cast<float>(c.value);
      break;
    case CommandType::SetMute:
      v.mute = c.value != 0.0;
      break;
    case CommandType::SetGroup: {
      const int group = static_cast<int>(c.value);
      v.group = group >= 0 && group < Mixer::kMaxGroups ? group : -1;
      break;
    }
    case CommandType::SetPosition:
      v.position = ToUnits(v.clip, c.value);
      break;
    case CommandType::Play:
      v.playing = v.clip != nullptr && v.clip->samples() > 0;
      v.paused = false;
      break;
    case CommandType::Pause:
      v.paused = true;
      break;
    case CommandType::UnPause:
      v.paused = false;
      break;
    case CommandType::Stop:
      v.playing = false;
      v.paused = false;
      v.position = 0;
      StopOneShots(v);
      break;
    case CommandType::PlayOneShot:
      if (c.clip == nullptr || c.clip->samples() <= 0 || v.shotCount == Mixer::kMaxOneShots) {
        Release(c.token);
        break;
      }
      v.shots[v.shotCount++] = OneShot{c.clip, c.token, 0, static_cast<float>(c.value)};
      break;
    case CommandType::SetFilter:
      v.filter = c.filter;
      break;
  }
}

void Renderer::ResetVoice(VoiceAudio& voice) {
  Release(voice.clipToken);
  StopOneShots(voice);
  voice = VoiceAudio{};
}

void Renderer::StopOneShots(VoiceAudio& voice) {
  for (int s = 0; s < voice.shotCount; ++s) {
    Release(voice.shots[s].token);
    voice.shots[s] = OneShot{};
  }
  voice.shotCount = 0;
}

void Renderer::Release(uint64_t token) {
  // The queue is sized so this cannot fail; if it ever did, the clip would only stay
  // alive longer than needed.
  if (token != 0) shared_.returns.TryPush(token);
}

void Renderer::Publish(int frames) {
  for (int i = 0; i < Mixer::kMaxVoices; ++i) {
    const VoiceAudio& v = voices_[i];
    if (!v.used) continue;
    shared_.voices[i].position.store(ToFrames(v.position), std::memory_order_relaxed);
    shared_.voices[i].active.store((v.playing && v.clip != nullptr) || v.shotCount > 0,
                                   std::memory_order_relaxed);
  }
  shared_.framesMixed.fetch_add(frames, std::memory_order_relaxed);
  // Release: a reader that sees this sequence number also sees the states above.
  shared_.processedSeq.store(lastSeq_, std::memory_order_release);
}

}  // namespace engine::audio::detail
