#pragma once
// The listener and the audio system behind it: one process-wide Mixer that every
// AudioSource plays through.
//  - Headless: the mixer runs in pull mode, mixing exactly one frame's samples
//    (MixFor of the unscaled frame delta) on FramePhase::Audio, so positions and
//    taps are exact and repeatable.
//  - Windowed: the first audio frame opens the SDL device, whose callback then mixes
//    on the audio thread; without a device the frame clock pulls as in headless mode.
// Also registers the resource loaders for clips (.ogg, .wav) and mixer assets.
#include <vector>

#include "engine/Component.h"
#include "engine/audio/Mixer.h"

namespace engine {

class AudioListener : public Behaviour {
 public:
  const char* TypeName() const override { return "AudioListener"; }

  // Made on first use and kept for the life of the process (sources of objects that
  // are torn down late still find it).
  static audio::Mixer& mixer();
  // Registers the loaders; every use of mixer() does it too. Idempotent.
  static void RegisterLoaders();
  // The audio components (listener, source) and the loaders. Idempotent.
  static void RegisterComponents();
  // The magnitude spectrum of what the listener heard last (channel 0 or 1), through a
  // triangular window: out[k] for the first power of two of out's size, the rest 0.
  // Kept from the frame-clocked mix; while the SDL device mixes it reads as silence.
  static void GetSpectrumData(std::vector<float>& out, int channel);
};

}  // namespace engine
