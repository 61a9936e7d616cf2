#pragma once
// A handle to one playing source of a Mixer: a clip with loop, pitch, volume, a position
// in seconds and in clip samples, play/pause/stop, one-shots, an output group and a tap.
// A default handle, or one whose voice was destroyed, does nothing and reads as idle.
// Main thread only; changes reach the audio thread through the mixer's command queue
// and read back at once (the handle remembers what it asked for until the audio thread
// has caught up).
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

class AudioFilter;
class Mixer;
class MixerGroup;

class Voice {
 public:
  Voice() = default;

  bool valid() const;
  explicit operator bool() const { return valid(); }

  // A new clip stops the voice and puts its position at 0.
  void SetClip(AudioClipPtr clip);
  AudioClipPtr clip() const;

  void SetLoop(bool loop);
  bool loop() const;
  // Playback rate factor, by resampling: 0.5 plays at half speed, an octave lower.
  // Negative values are taken as 0 (held still).
  void SetPitch(float pitch);
  float pitch() const;
  // Linear gain of the voice, 0..1 and above.
  void SetVolume(float volume);
  float volume() const;
  // A muted voice keeps playing silently.
  void SetMute(bool mute);
  bool mute() const;
  // Null routes straight to the output. A group of another mixer is refused.
  void SetOutputGroup(MixerGroup* group);
  MixerGroup* outputGroup() const;
  // Replaces the tap. Synchronous: once this returns the old filter is no longer
  // called and may be destroyed. The filter must outlive its use by the voice.
  void SetFilter(AudioFilter* filter);
  AudioFilter* filter() const;

  // Position in seconds of the clip; set clamps into the clip.
  void SetTime(double seconds);
  double time() const;
  // Position in frames of the clip (at the clip's own rate).
  void SetTimeSamples(int64_t samples);
  int64_t timeSamples() const;

  // Plays the clip from the current position (resuming a pause).
  void Play();
  void Pause();
  void UnPause();
  // Stops the clip and every one-shot and puts the position at 0.
  void Stop();
  // Plays clip once on top of whatever the voice plays, at the voice's pitch, volume
  // times volumeScale, group and tap. Does not touch the voice's own clip or position.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
  // The clip or a one-shot is sounding and the voice is not paused.
  bool isPlaying() const;
  bool isPaused() const;

 private:
  friend class Mixer;
  Voice(Mixer* mixer, int index, uint32_t generation)
      : mixer_(mixer), index_(index), generation_(generation) {}

  Mixer* mixer_ = nullptr;
  int index_ = -1;
  uint32_t generation_ = 0;
};

}  // namespace engine::audio
