/*
 * Shows the sound and music switches, the language flag and the links, and passes taps on to the
 * settings or to other views. The popup keeps no copy of the switches: a tap writes to Settings,
 * and ShowCrosses then reads them back. The flag is set once on creation and afterwards follows
 * the ChangeLanguage event, whose subscription lasts from OnCreate to OnDestroy.
 */
#include "screens/settings/SettingsPopup.h"

#include <map>

#include "core/Settings.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "screens/debug/DebugPopup.h"
#include "screens/language/LanguagePopup.h"
#include "screens/settings/TermsContainer.h"
#include "text/localization/LocalizedTexts.h"

using engine::SystemLanguage;

void RegisterSettingsPopup() {
  engine::ComponentRegistry::Register<SettingsPopup>(
      "SettingsPopup", [](engine::FieldTable<SettingsPopup>& t) {
        t.Field("_container", &SettingsPopup::_container)
            .Field("CloseButton", &SettingsPopup::CloseButton)
            .Field("_debugButton", &SettingsPopup::_debugButton)
            .Field("_languageButton", &SettingsPopup::_languageButton)
            .Field("_flagSprite", &SettingsPopup::_flagSprite)
            .Field("_languageLabel", &SettingsPopup::_languageLabel)
            .Field("_soundButton", &SettingsPopup::_soundButton)
            .Field("_soundCross", &SettingsPopup::_soundCross)
            .Field("_musicButton", &SettingsPopup::_musicButton)
            .Field("_musicCross", &SettingsPopup::_musicCross)
            .Field("_termsButton", &SettingsPopup::_termsButton)
            .Field("_privacyButton", &SettingsPopup::_privacyButton);
      });
}

std::string SettingsPopup::FlagSprite(SystemLanguage language) {
  // Built at the first call and shared by later ones. The plain, simplified and traditional
  // Chinese values all map to the same picture.
  static const std::map<SystemLanguage, std::string> flags = {
      {SystemLanguage::Chinese, "Flags/13"},
      {SystemLanguage::English, "Flags/14"},
      {SystemLanguage::Russian, "Flags/12"},
      {SystemLanguage::German, "Flags/2"},
      {SystemLanguage::Spanish, "Flags/3"},
      {SystemLanguage::French, "Flags/4"},
      {SystemLanguage::Portuguese, "Flags/11"},
      {SystemLanguage::Japanese, "Flags/7"},
      {SystemLanguage::ChineseSimplified, "Flags/13"},
      {SystemLanguage::ChineseTraditional, "Flags/13"},
  };
  auto it = flags.find(language);
  // The fallback relies on the English entry: without it, at() would throw for a language that is
  // not in the table.
  return it == flags.end() ? flags.at(SystemLanguage::English) : it->second;
}

void SettingsPopup::OnCreate() {
  engine::Handle<SettingsPopup> self(this);
  // For actions that need the popup itself. A missing button is skipped, and the handle is checked
  // again at the tap because the popup may be gone by then.
  auto bind = [self](const engine::Handle<AnimatedButton>& button, void (SettingsPopup::*action)()) {
    if (AnimatedButton* b = button.Get())
      b->Click.Add([self, action] {
        if (SettingsPopup* p = self.Get()) (p->*action)();
      });
  };
  bind(_soundButton, &SettingsPopup::OnSoundClick);
  bind(_musicButton, &SettingsPopup::OnMusicClick);
  // This button, the two links and the debug button call static functions, so their callbacks hold
  // nothing of the popup.
  if (AnimatedButton* b = _languageButton.Get())
    b->Click.Add([] { Tarnwick::UI::PopupManager::Open<LanguagePopup>(nullptr, false); });
  if (AnimatedButton* b = _termsButton.Get())
    b->Click.Add([] { TermsContainer::OpenLink(TermsContainer::Terms); });
  if (AnimatedButton* b = _privacyButton.Get())
    b->Click.Add([] { TermsContainer::OpenLink(TermsContainer::PrivacyPolicy); });
  // A player's build has no debug menu: the button is not even shown there.
  if (AnimatedButton* b = _debugButton.Get()) {
    // The button's object is switched both ways, so the result does not depend on how the layout
    // left it.
    b->gameObject()->SetActive(DebugPopup::IsAvailable());
    b->Click.Add([] { DebugPopup::Open(); });
  }

  ShowCrosses();
  // The event reports later changes, so the language in use now has to be applied by hand.
  UpdateFlag(Settings::Language());
  _languageChanged =
      Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Add([self](SystemLanguage language) {
        if (SettingsPopup* p = self.Get()) p->UpdateFlag(language);
      });
}

void SettingsPopup::OnDestroy() {
  // The event is static and outlives the popup. Without this, every popup created would leave one
  // more dead listener behind.
  Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Remove(_languageChanged);
  Popup::OnDestroy();
}

// Uses the language it is given and does not ask Settings, so it does not matter whether the new
// choice is stored before or after the event.
void SettingsPopup::UpdateFlag(SystemLanguage language) {
  if (engine::SpriteBase* flag = _flagSprite.Get()) flag->SetSprite(FlagSprite(language));
  // The two Chinese variants share a flag; the label tells them apart.
  if (Tarnwick::UI::Text* label = _languageLabel.Get())
    label->gameObject()->SetActive(language == SystemLanguage::ChineseTraditional);
}

void SettingsPopup::ShowCrosses() {
  // The cross means off, hence the negation: with sound on, the cross is hidden.
  if (engine::SpriteBase* cross = _soundCross.Get()) cross->SetEnabled(!Settings::SFX());
  if (engine::SpriteBase* cross = _musicCross.Get()) cross->SetEnabled(!Settings::Music());
}

// Stores first and redraws second, because ShowCrosses reads the stored value. With sound on, a
// tap stores false and the cross appears.
void SettingsPopup::OnSoundClick() {
  Settings::SetSFX(!Settings::SFX());
  ShowCrosses();
}

// Works like the sound switch. Both crosses are redrawn, which leaves the sound one as it was.
void SettingsPopup::OnMusicClick() {
  Settings::SetMusic(!Settings::Music());
  ShowCrosses();
}
