#pragma once
// What crosses between the main thread and the audio thread.
#include <atomic>
#include <cstdint>

#include "SpscQueue.h"
#include "engine/audio/Mixer.h"

namespace engine::audio {
class AudioClip;
class AudioFilter;
}  // namespace engine::audio

namespace engine::audio::detail {

enum class CommandType : uint8_t {
  CreateVoice,
  DestroyVoice,
  SetClip,
  SetLoop,
  SetPitch,
  SetVolume,
  SetMute,
  SetGroup,
  SetPosition,
  Play,
  Pause,
  UnPause,
  Stop,
  PlayOneShot,
  SetFilter,
};

// Plain data: clips travel as raw pointers with a retain token. The main thread keeps
// the clip alive under that token until the audio side hands the token back, so the
// last reference is never dropped (and memory never freed) on the audio thread.
struct Command {
  CommandType type = CommandType::Stop;
  int voice = 0;
  uint64_t seq = 0;
  const AudioClip* clip = nullptr;
  uint64_t token = 0;
  double value = 0.0;  // position, pitch, volume, flag, group index
  AudioFilter* filter = nullptr;
};

constexpr size_t kCommandCapacity = 1024;
// Enough for every token that can be alive at once (see MixerCore::Push), so the audio
// side never finds it full.
constexpr size_t kReturnCapacity = 4096;
static_assert(kReturnCapacity >= kCommandCapacity + Mixer::kMaxVoices * (1 + Mixer::kMaxOneShots) + 2);

using CommandQueue = SpscQueue<Command, kCommandCapacity>;
using ReturnQueue = SpscQueue<uint64_t, kReturnCapacity>;

// What the audio side publishes of each voice after every block.
struct SharedVoiceState {
  std::atomic<double> position{0.0};  // clip frames
  std::atomic<bool> active{false};    // clip or one-shot sounding (pause aside)
};

// The state both sides hold on to; owned by MixerCore.
struct SharedState {
  CommandQueue commands;
  ReturnQueue returns;
  SharedVoiceState voices[Mixer::kMaxVoices];
  std::atomic<float> groupGains[Mixer::kMaxGroups];
  std::atomic<uint64_t> processedSeq{0};
  std::atomic<int64_t> framesMixed{0};
};

}  // namespace engine::audio::detail
