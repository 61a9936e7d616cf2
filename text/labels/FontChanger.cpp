/*
 * Keeps the neighbouring text's font and line spacing in step with the language. Awake subscribes
 * and applies the current language at once; later changes arrive through the event until the
 * component is destroyed.
 */
#include "text/labels/FontChanger.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "text/labels/LocalizationRules.h"
#include "text/localization/LocalizedTexts.h"

namespace Tarnwick::UI {

using Tarnwick::Localization::LocalizedTexts;

void RegisterFontChanger() {
  engine::ComponentRegistry::Register<FontChanger>("FontChanger");
}

void FontChanger::Awake() {
  _text = GetComponent<Text>();
  // Must be read before the first OnLanguageChanged, which may overwrite the spacing; this copy
  // restores it when the language leaves Chinese.
  if (Text* text = _text.Get()) _lineSpacing = text->LineSpacing();
  LocalizedTexts::ChangeLanguage.Add(this, &FontChanger::OnLanguageChanged);
  _subscribed = true;
  OnLanguageChanged(LocalizedTexts::Language());
}

void FontChanger::OnLanguageChanged(engine::SystemLanguage language) {
  Text* text = _text.Get();
  if (!text) return;
  text->SetFont(LocalizationRules::GetFont(language));
  // Only the plain Chinese code gets single spacing, as the authored labels expect.
  text->SetLineSpacing(language == engine::SystemLanguage::Chinese ? 1.0f : _lineSpacing);
}

void FontChanger::OnDestroy() {
  Unsubscribe();
}
FontChanger::~FontChanger() {
  Unsubscribe();
}

// Reached from both OnDestroy and the destructor; the flag makes the second call do nothing.
void FontChanger::Unsubscribe() {
  if (!_subscribed) return;
  LocalizedTexts::ChangeLanguage.Remove(this, &FontChanger::OnLanguageChanged);
  _subscribed = false;
}

}  // namespace Tarnwick::UI
