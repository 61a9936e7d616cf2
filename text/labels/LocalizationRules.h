#pragma once
// Which font each language is drawn with: "Localization/LocalizationRules".
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/Font.h"
#include "engine/Platform.h"

namespace Tarnwick::UI {

struct RuleData {
  engine::SystemLanguage Language = engine::SystemLanguage::English;
  std::shared_ptr<engine::Font> Font;
};

class LocalizationRules {
 public:
  static constexpr const char* kResourcePath = "Localization/LocalizationRules";

  // The loaded asset; without it an empty one (logged once) that every language reads
  // as the default font.
  static LocalizationRules& Instance();
  static void SetInstance(std::shared_ptr<LocalizationRules> rules);
  // Fonts are named as Text/TextData names them; unknown fonts and languages are logged
  // and their rule is left out.
  static std::shared_ptr<LocalizationRules> FromJson(const nlohmann::json& json, const std::string& file);

  // The first rule's font for the language (even a missing one); else the default font,
  // which becomes the first available text font when none is set.
  static std::shared_ptr<engine::Font> GetFont(engine::SystemLanguage language);

  std::shared_ptr<engine::Font> DefaultFont;
  std::vector<RuleData> Rules;

 private:
  static std::shared_ptr<LocalizationRules> _instance;
};

}  // namespace Tarnwick::UI
