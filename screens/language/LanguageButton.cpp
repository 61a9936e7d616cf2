/*
 * Ties a button to one language: a click hands that language to the settings, and the sprite is
 * redrawn when the localization event reports a change. The two directions are separate, so a
 * change made elsewhere recolours the button as well. Awake must run before the button reacts to
 * anything, as it finds the AnimatedButton and makes both subscriptions.
 */
#include "screens/language/LanguageButton.h"

#include "core/Settings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "text/localization/LocalizedTexts.h"

namespace {

void RegisterLanguageNames() {
  std::vector<std::pair<std::string, engine::SystemLanguage>> names;
  for (int i = 0; i < engine::kSystemLanguageCount; ++i) {
    auto language = static_cast<engine::SystemLanguage>(i);
    names.emplace_back(engine::SystemLanguageName(language), language);
  }
  engine::EnumRegistry::Register<engine::SystemLanguage>(std::move(names));
}

}  // namespace

void RegisterLanguageButton() {
  engine::ComponentRegistry::Register<LanguageButton>("LanguageButton",
                                                      [](engine::FieldTable<LanguageButton>& t) {
                                                        // The names are registered before the field that has
                                                        // this enum as its type.
                                                        RegisterLanguageNames();
                                                        t.Field("_language", &LanguageButton::_language);
                                                      });
}

void LanguageButton::Awake() {
  // A second Awake would subscribe again, and each click and language change would then be handled
  // twice.
  if (_created) return;
  _created = true;
  _button = GetComponent<AnimatedButton>();
  engine::Handle<LanguageButton> self(this);
  if (AnimatedButton* button = _button.Get()) {
    button->Click.Add([self] {
      if (LanguageButton* b = self.Get()) b->ChangeLanguage();
    });
  } else {
    engine::Log::Error(engine::Str("[LanguageButton] ", gameObject()->name(), " has no AnimatedButton"));
  }
  _languageChanged =
      Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Add([self](engine::SystemLanguage) {
        if (LanguageButton* b = self.Get()) b->ChangeSprite();
      });
  // The event reports later changes only, so the first sprite is set here.
  ChangeSprite();
}

void LanguageButton::OnDestroy() {
  // The buttons normally live as long as the process; one that goes away early must
  // not stay subscribed.
  Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Remove(_languageChanged);
}

void LanguageButton::ChangeSprite() {
  AnimatedButton* button = _button.Get();
  if (!button) return;
  button->SetSprite(Settings::Language() == _language ? kCurrentSprite : kOtherSprite);
}

void LanguageButton::ChangeLanguage() {
  // Picking the current language does nothing. The sprite is left alone here, as ChangeSprite is
  // called from the event.
  if (Settings::Language() != _language) Settings::SetLanguage(_language);
}
