#pragma once
// A sound source component: one voice of the system mixer (AudioListener::mixer())
// with a clip, loop, pitch, volume, mute, position, play/pause/stop, one-shots and an
// output mixer group. Disabling the component stops it; enabling it plays the clip
// when playOnAwake is set. Main thread only.
#include <cstdint>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Voice.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  AudioSource();
  ~AudioSource() override;
  const char* TypeName() const override { return "AudioSource"; }

  // A different clip stops the source and puts its position at 0; the same clip
  // changes nothing.
  void SetClip(audio::AudioClipPtr clip);
  audio::AudioClipPtr clip() const { return voice_.clip(); }
  void SetLoop(bool loop) { voice_.SetLoop(loop); }
  bool loop() const { return voice_.loop(); }
  void SetPitch(float pitch) { voice_.SetPitch(pitch); }
  float pitch() const { return voice_.pitch(); }
  void SetVolume(float volume) { voice_.SetVolume(volume); }
  float volume() const { return voice_.volume(); }
  void SetMute(bool mute) { voice_.SetMute(mute); }
  bool mute() const { return voice_.mute(); }
  // Position in seconds of the clip; set clamps into the clip.
  void SetTime(float seconds) { voice_.SetTime(seconds); }
  float time() const { return static_cast<float>(voice_.time()); }
  // Position in frames of the clip, at the clip's own rate.
  void SetTimeSamples(int samples) { voice_.SetTimeSamples(samples); }
  int timeSamples() const { return static_cast<int>(voice_.timeSamples()); }
  // An empty group routes straight to the output.
  void SetOutputAudioMixerGroup(AudioMixerGroup group);
  const AudioMixerGroup& outputAudioMixerGroup() const { return group_; }

  void Play();
  void Pause() { voice_.Pause(); }
  void UnPause() { voice_.UnPause(); }
  void Stop() { voice_.Stop(); }
  void PlayOneShot(audio::AudioClipPtr clip, float volumeScale = 1.0f) {
    voice_.PlayOneShot(std::move(clip), volumeScale);
  }
  // The clip or a one-shot is sounding and the source is not paused.
  bool isPlaying() const { return voice_.isPlaying(); }

  bool playOnAwake = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The tap on this source's output (AudioFilterBehaviour manages it).
  void SetFilter(audio::AudioFilter* filter) { voice_.SetFilter(filter); }
  audio::AudioFilter* filter() const { return voice_.filter(); }

 private:
  audio::Voice voice_;
  AudioMixerGroup group_;
};

}  // namespace engine
