#pragma once
// Plays the one music track of the moment on one source and short effects on three
// more, through the music and effect groups of one mixer ("MusicVolume" and
// "SFXVolume" in dB). The template "General/MusicManager" carries it.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "gameplay/music/SFX.h"
#include "gameplay/music/SfxType.h"

class MusicManager : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "MusicManager"; }

  // The cached manager, else the first one loaded, else one made from the template
  // "General/MusicManager". Null (logged) when the template is missing.
  static MusicManager* Instance();

  static void PlayMusic(engine::audio::AudioClipPtr clip, bool loop);
  static void PlayMenuMusic(engine::audio::AudioClipPtr clip);
  // Sets the clip (when given) and the position; neither starts nor stops playback.
  static void ChangeTimeMusic(float time, engine::audio::AudioClipPtr clip = nullptr);
  static void PauseMusic(bool value);
  static void StopMusic();
  static void ChangePitch(float pitch);
  static void MuteMusic(bool value);
  static void MuteSFX(bool value);
  static bool IsPlay();
  static bool IsMute();
  static void PlaySFX(SfxType type);
  static engine::audio::AudioClipPtr GetSFX(SfxType type);
  static void StopAllSFX();
  static engine::AudioSource* GetMusicAudioSource();
  static engine::audio::AudioClipPtr MainTrack();

  void Awake() override;

  engine::Handle<engine::AudioSource> MusicSource;
  std::vector<engine::Handle<engine::AudioSource>> SFXSources;
  engine::AudioMixerGroup MusicGroup;
  engine::AudioMixerGroup SFXGroup;
  static bool IsInit;
  std::vector<SFX> sfxs;
  engine::audio::AudioClipPtr _mainTrack;

 private:
  // The manager in use without making one (for the operations that must not).
  static MusicManager* Existing();
  static void SetVolume(const char* parameter, bool mute);

  static engine::Handle<MusicManager> _instance;
  static bool _isMusicMuted;
  static bool _isSfxMuted;
};
