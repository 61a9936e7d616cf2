#pragma once
// The main-thread side of the mixer: voice slots and what each handle last asked for,
// the command queue's producer end, the clips kept alive for the audio side, and the
// device. Owned by Mixer; Voice handles reach it through Mixer::core().
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "AudioDevice.h"
#include "Command.h"
#include "Renderer.h"

namespace engine::audio::detail {

// What the main thread last asked of a voice. Reads answer from here while the audio
// side has not yet taken the matching command, and from the published state after.
struct VoiceMirror {
  bool used = false;
  uint32_t generation = 0;
  AudioClipPtr clip;
  bool loop = false;
  float pitch = 1.0f;
  float volume = 1.0f;
  bool mute = false;
  MixerGroup* group = nullptr;
  AudioFilter* filter = nullptr;
  bool paused = false;
  double position = 0.0;
  uint64_t positionSeq = 0;
  bool active = false;
  uint64_t activeSeq = 0;
};

class MixerCore {
 public:
  MixerCore();
  ~MixerCore();

  // -1 when every slot is taken.
  int Allocate();
  void Free(int index);
  bool Valid(int index, uint32_t generation) const;
  VoiceMirror& voice(int index) { return voices_[index]; }

  // Sends a command; returns its sequence number. Never blocks the audio thread:
  // a full queue is emptied here by Flush.
  uint64_t Push(Command command);
  // Keeps clip alive until the audio side returns the token (0 for no clip).
  uint64_t Retain(const AudioClipPtr& clip);
  // The audio side has not yet taken the command with this sequence number.
  bool Pending(uint64_t seq) const { return shared_->processedSeq.load(std::memory_order_acquire) < seq; }
  double PublishedPosition(int index) const;
  bool PublishedActive(int index) const;

  void Flush();
  void Render(float* out, int frames);
  int64_t framesMixed() const { return shared_->framesMixed.load(std::memory_order_relaxed); }
  std::atomic<float>* groupGain(int index) { return &shared_->groupGains[index]; }

  bool OpenDevice();
  void CloseDevice();
  bool deviceOpen() const { return device_.isOpen(); }

 private:
  static void DeviceCallback(void* user, float* out, int frames);
  void DrainReturns();

  std::unique_ptr<SharedState> shared_;
  std::unique_ptr<Renderer> renderer_;
  AudioDevice device_;
  VoiceMirror voices_[Mixer::kMaxVoices];
  std::unordered_map<uint64_t, AudioClipPtr> retained_;
  uint64_t nextSeq_ = 0;
  uint64_t nextToken_ = 0;
};

}  // namespace engine::audio::detail
