#include "core/Settings.h"

#include "engine/PlayerPrefs.h"
// Upward calls (core sits below text and gameplay): kept in this file only.
#include "gameplay/music/MusicManager.h"
#include "text/localization/LocalizedTexts.h"

// The analytics facade is built alongside; until its header lands the reports are
// dropped here, in one place.
#if __has_include("services/AnalyticsEvents.h")
#include "services/AnalyticsEvents.h"
#define RR_SETTINGS_ANALYTICS 1
#endif

bool Settings::FirstStart = false;
bool Settings::_music = false;
bool Settings::_sfx = false;
engine::SystemLanguage Settings::_language = engine::SystemLanguage::Unknown;

namespace {

void ReportMusicChanged([[maybe_unused]] bool isOn) {
#ifdef RR_SETTINGS_ANALYTICS
  AnalyticsEvents::MusicChanged(isOn);
#endif
}

void ReportSoundChanged([[maybe_unused]] bool isOn) {
#ifdef RR_SETTINGS_ANALYTICS
  AnalyticsEvents::SoundChanged(isOn);
#endif
}

}  // namespace

void Settings::SetMusic(bool value) {
  engine::PlayerPrefs::SetInt(kMusicKey, value ? 1 : 0);
  _music = value;
  MusicManager::MuteMusic(!value);
  ReportMusicChanged(value);
}

void Settings::SetSFX(bool value) {
  engine::PlayerPrefs::SetInt(kSfxKey, value ? 1 : 0);
  _sfx = value;
  MusicManager::MuteSFX(!value);
  ReportSoundChanged(value);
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
