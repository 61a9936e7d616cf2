/*
 * Passes each switch through the preferences, a cached field, the mute hook and analytics, in that
 * order. Hooks are optional: without one, the value is still saved and reported.
 */
#include "core/Settings.h"

#include "core/CoreHooks.h"
#include "engine/PlayerPrefs.h"
#include "services/analytics/AnalyticsEvents.h"

bool Settings::FirstStart = false;
bool Settings::_music = false;
bool Settings::_sfx = false;
engine::SystemLanguage Settings::_language = engine::SystemLanguage::Unknown;

void Settings::SetMusic(bool value) {
  engine::PlayerPrefs::SetInt(kMusicKey, value ? 1 : 0);
  _music = value;
  // The hook takes the muted state, so switching music on passes false.
  if (auto& mute = CoreHooks::Get().MuteMusic) mute(!value);
  AnalyticsEvents::MusicChanged(value);
}

void Settings::SetSFX(bool value) {
  engine::PlayerPrefs::SetInt(kSfxKey, value ? 1 : 0);
  _sfx = value;
  if (auto& mute = CoreHooks::Get().MuteSFX) mute(!value);
  AnalyticsEvents::SoundChanged(value);
}

engine::SystemLanguage Settings::Language() {
  if (auto& language = CoreHooks::Get().Language) return language();
  return _language;
}

void Settings::SetLanguage(engine::SystemLanguage value) {
  _language = value;
  if (auto& set = CoreHooks::Get().SetLanguage) set(value);
}

void Settings::Init() {
  // A missing key reads as 1 and is written back; a stored value other than 1 becomes 0.
  SetMusic(engine::PlayerPrefs::GetInt(kMusicKey, 1) == 1);
  SetSFX(engine::PlayerPrefs::GetInt(kSfxKey, 1) == 1);
}
