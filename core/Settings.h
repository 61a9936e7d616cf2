#pragma once
// The music and sound-effect switches (plain preferences "Music" and "SFX", 1 on and
// 0 off) applied to the mixer groups, and the language, which lives in the
// localization module.
#include "engine/Platform.h"

class Settings {
 public:
  static bool Music() { return _music; }
  // Saves, stores, mutes or unmutes the music group, then reports the change.
  static void SetMusic(bool value);
  static bool SFX() { return _sfx; }
  static void SetSFX(bool value);
  static engine::SystemLanguage Language();
  // Stores the choice; the localization module announces a real change.
  static void SetLanguage(engine::SystemLanguage value);
  // Applies both stored switches (default on); runs both setters every start.
  static void Init();

  // Set by the loading page during the very first start of an installation.
  static bool FirstStart;

  static constexpr const char* kMusicKey = "Music";
  static constexpr const char* kSfxKey = "SFX";

 private:
  static bool _music;
  static bool _sfx;
  static engine::SystemLanguage _language;  // the localization module owns it once wired
};
