#pragma once
// The game's localizer for its own labels: the generic localizer plus the language's font.
#include <string>

#include "engine/Platform.h"
#include "text/component/Text.h"
#include "text/labels/GenericTextLocalizer.h"

namespace Tarnwick::UI {

class TextLocalizer : public Tarnwick::Localization::TextLocalizer<Text> {
 public:
  const char* TypeName() const override { return "TextLocalizer"; }
  void SetText(const std::string& value) override;
  std::string GetText() override;
  void OnEnable() override;
  void LanguageOnChange(engine::SystemLanguage language) override;
  void OnPreviewClick(engine::SystemLanguage language);
};

}  // namespace Tarnwick::UI
