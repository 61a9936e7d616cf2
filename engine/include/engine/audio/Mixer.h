#pragma once
// Our software mixer: a fixed set of voices summed through mixer groups into 44.1 kHz
// stereo float. Two ways to run it:
//  - device mode: OpenDevice() starts an SDL2 audio device whose callback mixes on the
//    audio thread (blocks of at most kMaxBlockFrames);
//  - pull mode (headless, the default): nothing runs until the frame loop calls
//    Mix(frames) or MixFor(deltaTime), so positions and tap data are exact and repeatable.
// Every method is for the main thread. The audio side never locks, allocates or logs:
// commands reach it through a lock-free single-producer/single-consumer queue.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/MixerGroup.h"
#include "engine/audio/Voice.h"

namespace engine::audio {

namespace detail {
class MixerCore;
}

class Mixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  static constexpr int kMaxBlockFrames = 1024;
  static constexpr int kMaxVoices = 64;
  static constexpr int kMaxGroups = 16;
  // One-shots sounding at once on one voice; a further one is dropped.
  static constexpr int kMaxOneShots = 8;

  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Starts the audio device. False (logged) when there is none; the mixer then stays
  // in pull mode.
  bool OpenDevice();
  void CloseDevice();
  bool deviceOpen() const;

  // Pull mode: mixes the next frames into output() (or into out, frames * kChannels
  // floats). Refused, with silence, while a device is open.
  void Mix(int frames);
  void Mix(float* out, int frames);
  // Mixes the frames that deltaSeconds of the frame clock cover, carrying the
  // fraction to the next call (60 calls of 1/60 s are exactly 44100 frames).
  // Returns the frames mixed.
  int MixFor(double deltaSeconds);
  // The last block of Mix(frames) / MixFor, interleaved stereo.
  const std::vector<float>& output() const { return output_; }
  // Frames mixed since creation, in either mode.
  int64_t framesMixed() const;

  // Group names and exposed parameters are unique; null (logged) when one is taken
  // or kMaxGroups exist.
  MixerGroup* CreateGroup(const std::string& name, const std::string& exposedParameter);
  MixerGroup* FindGroup(const std::string& name) const;
  // The exposed volume of a group in dB. False when no group exposes the parameter.
  bool SetFloat(const std::string& parameter, float dB);
  bool GetFloat(const std::string& parameter, float* dB) const;

  // An invalid handle (logged) when kMaxVoices are in use.
  Voice CreateVoice();
  // Stops and frees the voice; the handle (and every copy) reads as invalid afterwards.
  void DestroyVoice(Voice& voice);

  // Makes every command sent so far take effect now (briefly holding the device's lock
  // in device mode). Needed only where the main thread must know the audio side has
  // let go of something.
  void Flush();

 private:
  friend class Voice;
  detail::MixerCore& core() const { return *core_; }

  std::unique_ptr<detail::MixerCore> core_;
  std::vector<std::unique_ptr<MixerGroup>> groups_;
  std::vector<float> output_;
  double frameRemainder_ = 0.0;
};

}  // namespace engine::audio
