/*
 * Adds font switching to the generic localizer, which decides when to look a key up and calls
 * SetText here with the result. Both overrides apply the font themselves and leave subscription
 * and lookup to the base.
 */
#include "text/labels/TextLocalizer.h"

#include <nlohmann/json.hpp>

#include "engine/Template.h"
#include "text/labels/LocalizationRules.h"

namespace Tarnwick::UI {

void RegisterTextLocalizer() {
  engine::ComponentRegistry::Register<TextLocalizer>(
      "TextLocalizer", [](engine::FieldTable<TextLocalizer>& t) {
        t.Custom("_key", [](TextLocalizer& l, const engine::Json& j, engine::FieldContext& ctx) {
          if (!j.is_string()) return ctx.Fail("expected a localization key");
          l.SetKey(j.get<std::string>());
          return true;
        });
      });
}

void TextLocalizer::SetText(const std::string& value) {
  if (Text* text = TextMesh()) text->SetValue(value);
}

std::string TextLocalizer::GetText() {
  Text* text = TextMesh();
  return text ? text->Value() : std::string();
}

// The base returns early for an empty key, but only from its own method, so a label without a key
// still gets the language's font.
void TextLocalizer::OnEnable() {
  Tarnwick::Localization::TextLocalizer<Text>::OnEnable();
  if (Text* text = TextMesh())
    text->SetFont(LocalizationRules::GetFont(Tarnwick::Localization::LocalizedTexts::Language()));
}

// The base subscribes this virtual method, so the event lands here first and the font is already
// set when the new text is written.
void TextLocalizer::LanguageOnChange(engine::SystemLanguage language) {
  if (Text* text = TextMesh()) text->SetFont(LocalizationRules::GetFont(language));
  Tarnwick::Localization::TextLocalizer<Text>::LanguageOnChange(language);
}

void TextLocalizer::OnPreviewClick(engine::SystemLanguage) {}

}  // namespace Tarnwick::UI
