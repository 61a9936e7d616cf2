/*
 * Maps languages to fonts through one shared rule set, built on first use from a JSON asset. Font
 * names are resolved through TextData while the JSON is parsed, so GetFont merely walks the
 * finished rules. A bad entry costs that entry alone; the remaining rules still load.
 */
#include "text/labels/LocalizationRules.h"

#include "engine/JsonAsset.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "text/component/Text.h"
#include "text/component/TextData.h"

namespace Tarnwick::UI {

std::shared_ptr<LocalizationRules> LocalizationRules::_instance;

LocalizationRules& LocalizationRules::Instance() {
  if (_instance) return *_instance;
  auto asset = engine::Resources::Load<engine::JsonAsset>(kResourcePath);
  if (asset && asset->json.is_object()) _instance = FromJson(asset->json, asset->file);
  // Covers both a missing asset and one whose root is not an object. The empty set is stored, so
  // the load is not tried again on the next call.
  if (!_instance) {
    _instance = std::make_shared<LocalizationRules>();
    engine::Log::Info("Created new LocalizationRules");
  }
  return *_instance;
}

// Passing null drops the current rules, and the next Instance call loads the asset again.
void LocalizationRules::SetInstance(std::shared_ptr<LocalizationRules> rules) {
  _instance = std::move(rules);
}

std::shared_ptr<LocalizationRules> LocalizationRules::FromJson(const nlohmann::json& json,
                                                               const std::string& file) {
  auto rules = std::make_shared<LocalizationRules>();
  const TextData& data = TextData::Instance();
  auto fontNamed = [&](const nlohmann::json& j, const std::string& where) -> std::shared_ptr<engine::Font> {
    // A missing or non-string name gives no font without a log entry; only a name that TextData
    // does not know is reported.
    if (!j.is_string()) return nullptr;
    auto font = data.FindFont(j.get<std::string>());
    if (!font)
      engine::Log::Error("[LocalizationRules] " + file + ": " + where + ": no font '" + j.get<std::string>() +
                         "'");
    return font;
  };
  if (json.contains("DefaultFont")) rules->DefaultFont = fontNamed(json["DefaultFont"], "/DefaultFont");
  if (json.contains("Rules") && json["Rules"].is_array()) {
    const auto& list = json["Rules"];
    for (size_t i = 0; i < list.size(); ++i) {
      // Positions count from zero, so the second rule is reported as "/Rules/1".
      std::string where = "/Rules/" + std::to_string(i);
      const auto& r = list[i];
      RuleData rule;
      if (!r.is_object() || !r.contains("Language") || !r["Language"].is_string() ||
          !engine::ParseSystemLanguage(r["Language"].get<std::string>(), rule.Language)) {
        engine::Log::Error("[LocalizationRules] " + file + ": " + where + ": expected a language name");
        continue;
      }
      // A rule whose font is missing still answers for its language, with no font.
      rule.Font = fontNamed(r.value("Font", nlohmann::json()), where);
      rules->Rules.push_back(rule);
    }
  }
  return rules;
}

std::shared_ptr<engine::Font> LocalizationRules::GetFont(engine::SystemLanguage language) {
  LocalizationRules& rules = Instance();
  // Order matters when a language is listed twice: the first match wins. A match with a null font
  // returns null and does not go on to the default.
  for (const RuleData& rule : rules.Rules)
    if (rule.Language == language) return rule.Font;
  if (!rules.DefaultFont) {
    auto fonts = Text::AvailableFonts();
    // Stored in the shared rules, so later calls reuse this font; with no fonts available it stays
    // null and is looked for again next time.
    if (!fonts.empty()) rules.DefaultFont = fonts.front();
  }
  return rules.DefaultFont;
}

}  // namespace Tarnwick::UI
