// Chinese and Japanese text must find its glyphs: the shipped fonts, rules and the
// language popup's own labels.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Font.h"
#include "support/TestSupport.h"
#include "text/component/TextData.h"
#include "text/labels/LocalizationRules.h"

using engine::SystemLanguage;
using Tarnwick::UI::LocalizationRules;
using Tarnwick::UI::TextData;

namespace {

// The characters of utf8 that the font has no glyph for, as UTF-8 (empty when all draw).
std::string MissingGlyphs(engine::Font& font, const std::string& utf8) {
  font.RequestCharactersInTexture(std::string_view(utf8));
  std::string missing;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = len == 1 ? c : c & (0x3F >> (len - 1));
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    engine::CharacterInfo info;
    if (cp != U' ' && !font.GetCharacterInfo(cp, info)) missing += utf8.substr(i, len);
    i += len;
  }
  return missing;
}

TEST(CjkFont, EachCjkLanguageGetsAFontThatDrawsIt) {
  testing_support::HeadlessApp app;
  testing_support::LogCapture log;
  struct Case {
    SystemLanguage language;
    const char* sample;
  };
  const Case cases[] = {
      {SystemLanguage::Japanese, "日本語 ひらがな カタカナ 設定"},
      {SystemLanguage::Chinese, "中文 设置 語言"},
      {SystemLanguage::ChineseSimplified, "简体中文 设置 语言"},
      {SystemLanguage::ChineseTraditional, "繁體中文 設定 語言"},
  };
  for (const auto& c : cases) {
    auto font = LocalizationRules::GetFont(c.language);
    ASSERT_NE(font, nullptr) << c.sample;
    EXPECT_EQ(MissingGlyphs(*font, c.sample), "") << "in " << font->name();
  }
  EXPECT_EQ(log.Errors(), 0);
}

// Each button of the language popup names its language in that language, whatever the
// current one is: its label needs a font of its own (a text with none draws nothing), and
// that font must draw every character.
TEST(CjkFont, EveryLanguagePopupLabelDrawsEveryCharacter) {
  testing_support::HeadlessApp app;
  std::ifstream in(std::string(RR_ASSETS_DIR) + "/UI/Popup/LanguagePopup.json");
  const auto popup = nlohmann::json::parse(in);
  TextData& data = TextData::Instance();
  int labels = 0;
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
    for (const auto& c : node.value("components", nlohmann::json::array())) {
      if (c.value("type", "") != "Text" || !c.contains("_text") || node.value("name", "") != "Label")
        continue;
      const std::string text = c["_text"].get<std::string>();
      ASSERT_TRUE(c.contains("_font")) << text;
      auto font = data.FindFont(c["_font"].get<std::string>());
      ASSERT_NE(font, nullptr) << text;
      EXPECT_EQ(MissingGlyphs(*font, text), "") << text << " in " << font->name();
      ++labels;
    }
    for (const auto& child : node.value("children", nlohmann::json::array())) walk(child);
  };
  walk(popup);
  EXPECT_EQ(labels, 10);
}

}  // namespace
