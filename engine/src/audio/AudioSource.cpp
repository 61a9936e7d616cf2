/*
 * Ties an audio component to one mixer voice: construction takes the voice, destruction gives it
 * back, and the setters here pass their values on to it. Loaded fields other than playOnAwake go
 * through setters, so the voice learns of them too. Awake connects an enabled filter, and enabling
 * or disabling the component starts or stops playback.
 */
#include "engine/audio/AudioSource.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/audio/AudioFilterBehaviour.h"
#include "engine/audio/AudioListener.h"

namespace engine {

void RegisterAudioSource() {
  ComponentRegistry::Register<AudioSource>("AudioSource", [](FieldTable<AudioSource>& f) {
    f.Custom("clip",
             [](AudioSource& s, const Json& j, FieldContext& c) {
               std::shared_ptr<const audio::AudioClip> clip;
               // A value that does not read returns before the setter runs, so the source keeps
               // the clip it had; the readers below work the same way.
               if (!FieldCodec<std::shared_ptr<const audio::AudioClip>>::Read(j, clip, c)) return false;
               s.SetClip(std::move(clip));
               return true;
             })
        .Custom("loop",
                [](AudioSource& s, const Json& j, FieldContext& c) {
                  bool v = false;
                  if (!FieldCodec<bool>::Read(j, v, c)) return false;
                  s.SetLoop(v);
                  return true;
                })
        .Custom("mute",
                [](AudioSource& s, const Json& j, FieldContext& c) {
                  bool v = false;
                  if (!FieldCodec<bool>::Read(j, v, c)) return false;
                  s.SetMute(v);
                  return true;
                })
        .Custom("pitch",
                [](AudioSource& s, const Json& j, FieldContext& c) {
                  float v = 1.0f;
                  if (!FieldCodec<float>::Read(j, v, c)) return false;
                  s.SetPitch(v);
                  return true;
                })
        .Custom("volume",
                [](AudioSource& s, const Json& j, FieldContext& c) {
                  float v = 1.0f;
                  if (!FieldCodec<float>::Read(j, v, c)) return false;
                  s.SetVolume(v);
                  return true;
                })
        .Custom("outputAudioMixerGroup",
                [](AudioSource& s, const Json& j, FieldContext& c) {
                  AudioMixerGroup g;
                  if (!FieldCodec<AudioMixerGroup>::Read(j, g, c)) return false;
                  s.SetOutputAudioMixerGroup(std::move(g));
                  return true;
                })
        .Field("playOnAwake", &AudioSource::playOnAwake);
  });
}

// When every slot is taken CreateVoice logs an error and returns a default Voice, so the source
// still gets built.
AudioSource::AudioSource() : voice_(AudioListener::mixer().CreateVoice()) {}

AudioSource::~AudioSource() {
  // Detach the tap first: the filter may be gone before the voice is freed.
  voice_.SetFilter(nullptr);
  AudioListener::mixer().DestroyVoice(voice_);
}

void AudioSource::SetClip(audio::AudioClipPtr clip) {
  // Setting the clip the voice already has sends nothing to it.
  if (clip == voice_.clip()) return;
  voice_.SetClip(std::move(clip));
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup group) {
  // The voice takes its group before the move, which may leave the parameter emptied.
  voice_.SetOutputGroup(group.group);
  group_ = std::move(group);
}

void AudioSource::Play() {
  voice_.Play();
}

void AudioSource::Awake() {
  // A filter enabled before this source existed taps it now, if this is the first.
  if (gameObject()->GetComponent<AudioSource>() != this) return;
  // One filter at most is connected: the first enabled one in the order GetComponents gives.
  for (auto* f : gameObject()->GetComponents<AudioFilterBehaviour>()) {
    if (f->isActiveAndEnabled()) {
      SetFilter(f);
      break;
    }
  }
}

void AudioSource::OnEnable() {
  // Tested on each enable, not just the first, so a source switched off and on again starts anew.
  if (playOnAwake && clip()) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace engine
