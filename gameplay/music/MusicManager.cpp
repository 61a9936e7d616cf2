/*
 * Keeps one manager in use and routes the static calls to it. Instance finds or builds that
 * manager, and Awake gives it one music source and three effect sources. From then on the playback
 * calls act on those sources, while the mute calls act on the mixer. Playing may build the
 * manager; stopping goes through Existing, which does not. A playback call that gets no manager or
 * source returns without effect.
 */
#include "gameplay/music/MusicManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/audio/MixerGroup.h"
#include "gameplay/music/BeatDetector.h"

bool MusicManager::IsInit = false;
bool MusicManager::_isMusicMuted = false;
bool MusicManager::_isSfxMuted = false;
engine::Handle<MusicManager> MusicManager::_instance;

namespace {

// The template carries a BeatDetector: this reference keeps its file, and so its
// registration, linked into every program that uses the music manager.
[[maybe_unused]] const void* volatile kBeatDetectorLinked = &BeatDetector::OnBeat;

// Set while Instance() builds the template, so the new manager's creation hook does
// not try to build another.
bool gCreating = false;

}  // namespace

void RegisterMusicManager() {
  engine::RegisterRecord<SFX>(
      [](engine::FieldTable<SFX>& f) { f.Field("type", &SFX::type).Field("clip", &SFX::clip); });
  engine::ComponentRegistry::Register<MusicManager>("MusicManager", [](engine::FieldTable<MusicManager>& f) {
    f.Field("MusicGroup", &MusicManager::MusicGroup)
        .Field("SFXGroup", &MusicManager::SFXGroup)
        .Field("sfxs", &MusicManager::sfxs)
        .Field("_mainTrack", &MusicManager::_mainTrack);
  });
}

MusicManager* MusicManager::Existing() {
  if (auto* m = _instance.Get()) return m;
  // A manager that is already loaded is taken over and cached, which spares the next search.
  if (auto* found = engine::FindObjectOfType<MusicManager>()) {
    _instance = found;
    return found;
  }
  return nullptr;
}

MusicManager* MusicManager::Instance() {
  if (auto* m = Existing()) return m;
  // Null here lets the Awake of the manager being built fall back to itself.
  if (gCreating) return nullptr;
  auto prefab = engine::Resources::Load<engine::Prefab>("General/MusicManager");
  if (!prefab) {
    engine::Log::Error("[MusicManager] Can't load \"General/MusicManager\"");
    return nullptr;
  }
  gCreating = true;
  engine::GameObject* go = engine::Instantiate(*prefab);
  gCreating = false;
  auto* m = go ? go->GetComponent<MusicManager>() : nullptr;
  if (m) _instance = m;
  return m;
}

void MusicManager::Awake() {
  // Instance may return another manager than this one; the groups, sources and effect table below
  // then go to that one.
  MusicManager* inUse = Instance();
  if (!inUse) inUse = this;
  if (!_instance) _instance = inUse;
  inUse->MusicGroup = MusicGroup;
  inUse->SFXGroup = SFXGroup;
  inUse->SFXSources.assign(3, nullptr);
  engine::GameObject* go = inUse->gameObject();
  // The music source comes first: the beat detector taps the object's first source.
  inUse->MusicSource = go->AddComponent<engine::AudioSource>();
  inUse->MusicSource->SetOutputAudioMixerGroup(inUse->MusicGroup);
  for (auto& s : inUse->SFXSources) {
    s = go->AddComponent<engine::AudioSource>();
    s->SetOutputAudioMixerGroup(inUse->SFXGroup);
  }
  inUse->sfxs = sfxs;
  IsInit = true;
}

// Null without a manager, and also before Awake has created the source.
engine::AudioSource* MusicManager::GetMusicAudioSource() {
  auto* m = Instance();
  return m ? m->MusicSource.Get() : nullptr;
}

engine::audio::AudioClipPtr MusicManager::MainTrack() {
  auto* m = Instance();
  return m ? m->_mainTrack : nullptr;
}

void MusicManager::PlayMusic(engine::audio::AudioClipPtr clip, bool loop) {
  engine::AudioSource* source = GetMusicAudioSource();
  if (!source) return;
  // Undoes an earlier ChangePitch.
  source->SetPitch(1.0f);
  // Without a clip the current one resumes and keeps its loop setting. The same clip keeps its
  // position; a different one starts at 0.
  if (clip) {
    if (clip != source->clip()) {
      source->SetClip(clip);
      source->SetTime(0.0f);
    }
    source->SetLoop(loop);
  }
  // Restarting a hair early keeps a resumed track from skipping ahead.
  const float t = source->time();
  // 12.5 s becomes 12.49 s; a position up to 0.01 s stays as it is, so the result can't go
  // negative.
  if (t > 0.01f) source->SetTime(t - 0.01f);
  source->Play();
}

void MusicManager::PlayMenuMusic(engine::audio::AudioClipPtr clip) {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  // In a scene with another name the call does nothing.
  if (scene && scene->name() == "Menu") PlayMusic(std::move(clip), true);
}

void MusicManager::ChangeTimeMusic(float time, engine::audio::AudioClipPtr clip) {
  engine::AudioSource* source = GetMusicAudioSource();
  if (!source) return;
  // The clip goes first, so that the time applies to the new clip.
  if (clip) source->SetClip(std::move(clip));
  source->SetTime(time);
}

void MusicManager::PauseMusic(bool value) {
  engine::AudioSource* source = GetMusicAudioSource();
  if (!source) return;
  if (value)
    source->Pause();
  else
    source->UnPause();
}

// With no manager there is nothing to stop, so none is made.
void MusicManager::StopMusic() {
  MusicManager* m = Existing();
  if (m && m->MusicSource) m->MusicSource->Stop();
}

void MusicManager::ChangePitch(float pitch) {
  if (engine::AudioSource* source = GetMusicAudioSource()) source->SetPitch(pitch);
}

void MusicManager::SetVolume(const char* parameter, bool mute) {
  MusicManager* m = Instance();
  if (!m) return;
  // Any parameter but "MusicVolume" selects the effect group.
  const engine::AudioMixerGroup& group =
      std::string(parameter) == "MusicVolume" ? m->MusicGroup : m->SFXGroup;
  // Unmuting sets 0 dB, which is unity gain, and not an earlier volume. A group without a mixer,
  // or a mixer that refuses the parameter, ends in the log.
  if (!group.audioMixer ||
      !group.audioMixer->SetFloat(parameter, mute ? engine::audio::MixerGroup::kSilentDb : 0.0f))
    engine::Log::Error(engine::Str("[MusicManager] The mixer exposes no \"", parameter, "\""));
}

void MusicManager::MuteMusic(bool value) {
  SetVolume("MusicVolume", value);
}

void MusicManager::MuteSFX(bool value) {
  SetVolume("SFXVolume", value);
}

bool MusicManager::IsPlay() {
  engine::AudioSource* source = GetMusicAudioSource();
  return source && source->isPlaying();
}

bool MusicManager::IsMute() {
  engine::AudioSource* source = GetMusicAudioSource();
  return source && source->mute();
}

// The first row of the type wins, so a duplicate further down is never returned. A missing type is
// logged and gives null.
engine::audio::AudioClipPtr MusicManager::GetSFX(SfxType type) {
  if (MusicManager* m = Instance()) {
    for (const SFX& row : m->sfxs)
      if (row.type == type) return row.clip;
  }
  engine::Log::Error(engine::Str("SFX with type \"", SfxTypeName(type), "\" not found"));
  return nullptr;
}

void MusicManager::PlaySFX(SfxType type) {
  engine::audio::AudioClipPtr clip = GetSFX(type);
  if (!clip) return;
  // Not null: the clip just came from this manager's table.
  MusicManager* m = Instance();
  // The first idle source takes it; with all three busy the effect is dropped.
  for (auto& s : m->SFXSources) {
    if (s && !s->isPlaying()) {
      s->PlayOneShot(clip);
      return;
    }
  }
}

void MusicManager::StopAllSFX() {
  MusicManager* m = Existing();
  if (!m) return;
  for (auto& s : m->SFXSources)
    if (s) s->Stop();
}
