#pragma once
// The SDL2 output device: 44.1 kHz stereo float with blocks of at most
// Mixer::kMaxBlockFrames frames, pulling from a callback on SDL's audio thread.
#include <SDL.h>

namespace engine::audio::detail {

class AudioDevice {
 public:
  // Runs on the audio thread; fills frames * 2 floats.
  using Callback = void (*)(void* user, float* out, int frames);

  AudioDevice() = default;
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens and starts the device. False, with a logged error, when it cannot.
  bool Open(Callback callback, void* user);
  // Waits for a running callback to end; none runs afterwards.
  void Close();
  bool isOpen() const { return id_ != 0; }
  // While locked the callback does not run (main thread only, and briefly).
  void Lock();
  void Unlock();

 private:
  static void SDLCALL OnAudio(void* userdata, Uint8* stream, int len);

  SDL_AudioDeviceID id_ = 0;
  Callback callback_ = nullptr;
  void* user_ = nullptr;
};

}  // namespace engine::audio::detail
