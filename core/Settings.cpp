#include "core/Settings.h"

#include "engine/PlayerPrefs.h"
// Upward calls (core sits below text and gameplay): kept in this file only.
#include "gameplay/music/MusicManager.h"
#include "text/localization/LocalizedTexts.h"

// Upward call into services: the analytics reports of the two switches.
#include "services/analytics/AnalyticsEvents.h"

bool Settings::FirstStart = false;
bool Settings::_music = false;
bool Settings::_sfx = false;
engine::SystemLanguage Settings::_language = engine::SystemLanguage::Unknown;

void Settings::SetMusic(bool value) {
  engine::PlayerPrefs::SetInt(kMusicKey, value ? 1 : 0);
  _music = value;
  MusicManager::MuteMusic(!value);
  AnalyticsEvents::MusicChanged(value);
}

void Settings::SetSFX(bool value) {
  engine::PlayerPrefs::SetInt(kSfxKey, value ? 1 : 0);
  _sfx = value;
  MusicManager::MuteSFX(!value);
  AnalyticsEvents::SoundChanged(value);
}

engine::SystemLanguage Settings::Language() {
  return Tarnwick::Localization::LocalizedTexts::Language();
}

void Settings::SetLanguage(engine::SystemLanguage value) {
  Tarnwick::Localization::LocalizedTexts::SetLanguage(value);
}

void Settings::Init() {
  SetMusic(engine::PlayerPrefs::GetInt(kMusicKey, 1) == 1);
  SetSFX(engine::PlayerPrefs::GetInt(kSfxKey, 1) == 1);
}
