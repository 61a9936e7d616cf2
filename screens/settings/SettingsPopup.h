#pragma once
// The settings popup: the sound and music switches (a cross over the icon while off), the
// language button with the current language's flag, the terms and privacy links, and the
// debug button, which only builds with the debug menu show.
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/render/SpriteBase.h"
#include "screens/views/Popup.h"
#include "text/component/Text.h"
#include "ui/core/AnimatedButton.h"

class SettingsPopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "SettingsPopup"; }

  // The flag of a language; a language without one of its own shows the English flag.
  static std::string FlagSprite(engine::SystemLanguage language);

  engine::Handle<AnimatedButton> _debugButton;
  engine::Handle<AnimatedButton> _languageButton;
  engine::Handle<engine::SpriteBase> _flagSprite;
  engine::Handle<Tarnwick::UI::Text> _languageLabel;
  engine::Handle<AnimatedButton> _soundButton;
  engine::Handle<engine::SpriteBase> _soundCross;
  engine::Handle<AnimatedButton> _musicButton;
  engine::Handle<engine::SpriteBase> _musicCross;
  engine::Handle<AnimatedButton> _termsButton;
  engine::Handle<AnimatedButton> _privacyButton;

  void UpdateFlag(engine::SystemLanguage language);
  void OnSoundClick();
  void OnMusicClick();

  void OnDestroy() override;

 protected:
  void OnCreate() override;

 private:
  void ShowCrosses();

  engine::Subscription _languageChanged;
};
