/*
 * Opens the SDL output device and passes each of its buffer requests to the callback given to
 * Open. Open starts the SDL audio subsystem and Close stops it, so the two stay paired. A nonzero
 * id_ marks the device as open, and Close, Lock and Unlock do nothing without it.
 */
#include "AudioDevice.h"

#include <cstring>

#include "engine/Log.h"
#include "engine/audio/Mixer.h"

namespace engine::audio::detail {

AudioDevice::~AudioDevice() {
  Close();
}

bool AudioDevice::Open(Callback callback, void* user) {
  if (isOpen()) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(Str("[Audio] Could not start SDL audio: ", SDL_GetError()));
    return false;
  }
  // Set before the device is opened, because OnAudio reads both on SDL's thread.
  callback_ = callback;
  user_ = user;
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = Mixer::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = Mixer::kChannels;
  want.samples = Mixer::kMaxBlockFrames;
  want.callback = &AudioDevice::OnAudio;
  want.userdata = this;
  SDL_AudioSpec have;
  // No changes allowed: SDL converts to the hardware's format, so the mixer always sees
  // exactly 44.1 kHz stereo float.
  id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id_ == 0) {
    Log::Error(Str("[Audio] Could not open the audio device: ", SDL_GetError()));
    // Undoes the SDL_InitSubSystem above, since Close returns early while id_ is 0.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // SDL opens devices paused; 0 starts playback.
  SDL_PauseAudioDevice(id_, 0);
  return true;
}

void AudioDevice::Close() {
  if (!isOpen()) return;
  SDL_CloseAudioDevice(id_);
  id_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Lock() {
  if (isOpen()) SDL_LockAudioDevice(id_);
}

void AudioDevice::Unlock() {
  if (isOpen()) SDL_UnlockAudioDevice(id_);
}

void SDLCALL AudioDevice::OnAudio(void* userdata, Uint8* stream, int len) {
  auto* self = static_cast<AudioDevice*>(userdata);
  // len is in bytes: at 8 bytes per stereo float frame, 4096 bytes are 512 frames.
  const int frames = len / static_cast<int>(sizeof(float) * Mixer::kChannels);
  if (self->callback_ == nullptr) {
    std::memset(stream, 0, static_cast<size_t>(len));
    return;
  }
  self->callback_(self->user_, reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine::audio::detail
