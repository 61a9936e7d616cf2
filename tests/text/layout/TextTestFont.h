#pragma once
// A font with fixed metrics, so layout numbers can be worked out by hand. At its 64-pixel
// size: letters advance 32 px (half an em) and stand 0..48 px above the baseline, "W" is a
// full em, a space advances 16 px, a line feed 0; "~" has no glyph. Line height 64 px,
// ascent 48 px.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Font.h"
#include "support/TestSupport.h"
#include "text/component/Text.h"
#include "text/component/TextData.h"

namespace text_test {

class FixedFont : public engine::Font {
 public:
  explicit FixedFont(std::string name = "Fixed", bool isDynamic = true)
      : engine::Font(std::move(name), 64, 64, 48), dynamic_(isDynamic) {}
  bool dynamic() const override { return dynamic_; }
  bool GetCharacterInfo(char32_t c, engine::CharacterInfo& info, int size = 0,
                        engine::FontStyle style = engine::FontStyle::Normal) const override {
    if (c == U'~') return false;
    if (size == 0) size = fontSize();
    float k = size / 64.0f;
    int advance = c == U'W' ? 64 : c == U' ' ? 16 : c == U'\n' ? 0 : 32;
    bool ink = c != U' ' && c != U'\n';
    info = {};
    info.index = static_cast<int>(c);
    info.advance = static_cast<int>(advance * k);
    info.glyphWidth = ink ? info.advance : 0;
    info.minX = 0;
    info.maxX = info.glyphWidth;
    info.minY = 0;
    info.maxY = ink ? static_cast<int>(48 * k) : 0;
    info.size = size;
    info.style = style;
    return true;
  }

 protected:
  ServeResult Serve(std::u32string_view, int, engine::FontStyle, bool) override { return {}; }

 private:
  bool dynamic_;
};

// A headless application whose text configuration holds the fixed font (with one material).
class TextFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    font = std::make_shared<FixedFont>();
    auto data = std::make_shared<Tarnwick::UI::TextData>();
    data->Fonts.push_back(font);
    material = engine::gfx::Material::Create(engine::gfx::Shader::kUnlit);
    data->Materials.push_back(std::make_shared<Tarnwick::UI::MaterialData>(font, material));
    Tarnwick::UI::TextData::SetInstance(data);
  }
  void TearDown() override { Tarnwick::UI::TextData::SetInstance(nullptr); }

  Tarnwick::UI::TextData& data() { return Tarnwick::UI::TextData::Instance(); }

  // A text with the fixed font, the given value and box; other settings at their defaults.
  Tarnwick::UI::Text* MakeText(const std::string& value, engine::Vector2 box = {100, 100},
                               const std::string& name = "Label") {
    auto* object = engine::GameObject::Create(name);
    auto* text = object->AddComponent<Tarnwick::UI::Text>();
    text->SetBoundary(box);
    text->SetValue(value);
    text->SetFont(font);
    return text;
  }

  testing_support::HeadlessApp app;
  std::shared_ptr<FixedFont> font;
  std::shared_ptr<engine::gfx::Material> material;
};

}  // namespace text_test
