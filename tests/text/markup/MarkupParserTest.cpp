#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "text/markup/MarkupParser.h"
#include "text/unicode/Unicode.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::FontStyle;
using Tarnwick::UI::ColorData;
using Tarnwick::UI::GradientData;
using Tarnwick::UI::MarkupOptions;
using Tarnwick::UI::MarkupParser;
using Tarnwick::UI::MarkupTables;
using Tarnwick::UI::QuadData;
using Tarnwick::UI::TextInfo;

// A small text configuration: a configured colour "brand", a gradient sharing the
// name of the configured colour "fire", and two sprites.
struct Config {
  Config() {
    colors = {nullptr, Named<ColorData>("brand", Color(0.25f, 0.5f, 0.75f, 1)),
              Named<ColorData>("fire", Color(1, 0.5f, 0, 1)), Named<ColorData>("brand", Color(0, 0, 0, 1))};
    gradients = {Gradient("fire"), nullptr, Gradient("fire"), Gradient("sky")};
    quads = {nullptr, Quad("Coin"), Quad("Star"), Quad("Coin")};
  }
  template <typename T>
  static std::shared_ptr<T> Named(const char* name, Color color) {
    auto c = std::make_shared<T>();
    c->Name = name;
    c->Color = color;
    return c;
  }
  static std::shared_ptr<GradientData> Gradient(const char* name) {
    auto g = std::make_shared<GradientData>();
    g->Name = name;
    return g;
  }
  static std::shared_ptr<QuadData> Quad(const char* name) {
    auto q = std::make_shared<QuadData>();
    q->Name = name;
    return q;
  }
  MarkupTables Tables() const { return {colors, gradients, quads}; }

  std::vector<std::shared_ptr<ColorData>> colors;
  std::vector<std::shared_ptr<GradientData>> gradients;
  std::vector<std::shared_ptr<QuadData>> quads;
};

const Color kBase(0.2f, 0.4f, 0.6f, 1);

MarkupOptions Rich(float scale = 1.0f) {
  MarkupOptions options;
  options.RichText = true;
  options.Scale = scale;
  options.Color = kBase;
  return options;
}

struct Parsed {
  std::u16string shown;
  std::vector<TextInfo> info;
};

Parsed Parse(const Config& config, const std::string& text, const MarkupOptions& options) {
  MarkupParser parser(config.Tables());
  Parsed p;
  p.shown = parser.ParseText(Tarnwick::Unicode::Utf8ToUtf16(text), options, &p.info);
  return p;
}

struct ParseCase {
  const char* name;
  std::string input;
  MarkupOptions options;
  std::string shown;
  std::function<void(const Config&, const std::vector<TextInfo>&)> check;
};
void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << c.name;
}

class MarkupCases : public testing::TestWithParam<ParseCase> {};

TEST_P(MarkupCases, Parses) {
  const ParseCase& c = GetParam();
  Config config;
  Parsed p = Parse(config, c.input, c.options);
  EXPECT_EQ(Tarnwick::Unicode::Utf16ToUtf8(p.shown), c.shown);
  ASSERT_GE(p.info.size(), p.shown.size());
  if (c.check) c.check(config, p.info);
}

Color ColorOf(const TextInfo& info) {
  return info.ColorData ? info.ColorData->Color : Color(-1, -1, -1, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, MarkupCases,
    testing::Values(
        ParseCase{"LineBreak", "A<br>B", Rich(), "A\nB", nullptr},
        ParseCase{"ColourThenBase", "<c=red>5</c> word", Rich(), "5 word",
                  [](const Config&, const std::vector<TextInfo>& info) {
                    EXPECT_EQ(ColorOf(info[0]), Color(1, 0, 0, 1));
                    EXPECT_FALSE(info[1].ColorData);
                    EXPECT_FALSE(info[5].ColorData);
                  }},
        ParseCase{"HexWithAlpha", "<c=F008>x", Rich(), "x",
                  [](const Config&, const std::vector<TextInfo>& info) {
                    EXPECT_EQ(Color32(ColorOf(info[0])), Color32(255, 0, 0, 136));
                  }},
        ParseCase{"ShortHexIsOpaque", "<c=FFF>x", Rich(), "x",
                  [](const Config&, const std::vector<TextInfo>& info) {
                    EXPECT_EQ(Color32(ColorOf(info[0])), Color32(255, 255, 255, 255));
                  }},
        ParseCase{
            "HashPrefixFallsToBase", "<c=#FF0000>x", Rich(), "x",
            [](const Config&, const std::vector<TextInfo>& info) { EXPECT_EQ(ColorOf(info[0]), kBase); }},
        ParseCase{
            "UnknownColourIsBase", "<c=purple>x", Rich(), "x",
            [](const Config&, const std::vector<TextInfo>& info) { EXPECT_EQ(ColorOf(info[0]), kBase); }},
        ParseCase{"ConfiguredColourIsSharedFirstMatch", "<c=brand>x", Rich(), "x",
                  [](const Config& config, const std::vector<TextInfo>& info) {
                    EXPECT_EQ(info[0].ColorData, config.colors[1]);
                  }},
        ParseCase{"GradientBeatsColourLastMatchWins", "<c=fire>x<c=red>y", Rich(), "xy",
                  [](const Config& config, const std::vector<TextInfo>& info) {
                    EXPECT_EQ(info[0].GradientData, config.gradients[2]);
                    EXPECT_FALSE(info[0].ColorData);
                    EXPECT_FALSE(info[1].GradientData);
                    EXPECT_EQ(ColorOf(info[1]), Color(1, 0, 0, 1));
                  }},
        ParseCase{"RelativeAndAbsoluteSizes", "<s=2>a</s>b<size=2>c</size>d", Rich(0.5f), "abcd",
                  [](const Config&, const std::vector<TextInfo>& info) {
                    EXPECT_FLOAT_EQ(info[0].Size, 1.0f);
                    EXPECT_FLOAT_EQ(info[1].Size, 0.5f);
                    EXPECT_FLOAT_EQ(info[2].Size, 2.0f);
                    EXPECT_FLOAT_EQ(info[3].Size, 0.5f);
                  }},
        ParseCase{
            "GroupSeparatorIgnored", "<s=1,5>a", Rich(), "a",
            [](const Config&, const std::vector<TextInfo>& info) { EXPECT_FLOAT_EQ(info[0].Size, 15.0f); }},
        ParseCase{
            "BadSizeKeepsSize", "<s=2>a<s=big>b<s=NaN>c", Rich(), "abc",
            [](const Config&, const std::vector<TextInfo>& info) { EXPECT_FLOAT_EQ(info[2].Size, 2.0f); }},
        ParseCase{"UnknownAndUpperCaseTagsShown", "<B>x</B> <u>y</u>", Rich(), "<B>x</B> <u>y</u>",
                  [](const Config&, const std::vector<TextInfo>& info) {
                    EXPECT_EQ(info[3].CharacterInfo.style, FontStyle::Normal);
                  }},
        ParseCase{"RichTextOffShowsTags", "<b>x</b><br>", MarkupOptions{}, "<b>x</b><br>", nullptr},
        ParseCase{"LoneAngleShown", "a < b", Rich(), "a < b", nullptr},
        ParseCase{"UnclosedTagShown", "a <c=red b", Rich(), "a <c=red b", nullptr},
        ParseCase{"EqualsAfterCloseIsNotAValue", "<b>x=y>", Rich(), "x=y>",
                  [](const Config&, const std::vector<TextInfo>& info) {
                    EXPECT_EQ(info[0].CharacterInfo.style, FontStyle::Bold);
                  }},
        ParseCase{"SpriteIsOnePlaceholder", "a<q=Coin>b<quad=Star>", Rich(), "a`b`",
                  [](const Config& config, const std::vector<TextInfo>& info) {
                    EXPECT_EQ(info[1].QuadData, config.quads[1]);
                    EXPECT_FALSE(info[2].QuadData);
                    EXPECT_EQ(info[3].QuadData, config.quads[2]);
                  }},
        ParseCase{"UnknownSpriteShowsNothing", "a<q=Gem>b", Rich(), "ab",
                  [](const Config&, const std::vector<TextInfo>& info) { EXPECT_FALSE(info[1].QuadData); }},
        ParseCase{"StylesAddAndRemove", "<b><i>x</b>y</i>z", Rich(), "xyz",
                  [](const Config&, const std::vector<TextInfo>& info) {
                    EXPECT_EQ(info[0].CharacterInfo.style, FontStyle::BoldAndItalic);
                    EXPECT_EQ(info[1].CharacterInfo.style, FontStyle::Italic);
                    EXPECT_EQ(info[2].CharacterInfo.style, FontStyle::Normal);
                  }},
        ParseCase{"TagsDoNotNest", "<b><b>x</b>y", Rich(), "xy",
                  [](const Config&, const std::vector<TextInfo>& info) {
                    EXPECT_EQ(info[1].CharacterInfo.style, FontStyle::Normal);
                  }},
        ParseCase{"FixedFontDrawsNormal", "<b>x",
                  [] {
                    MarkupOptions o = Rich();
                    o.FontStyle = FontStyle::Bold;
                    o.IsDynamicFont = false;
                    return o;
                  }(),
                  "x",
                  [](const Config&, const std::vector<TextInfo>& info) {
                    EXPECT_EQ(info[0].CharacterInfo.style, FontStyle::Normal);
                  }},
        ParseCase{"TrailingTagLeavesOneMoreEntry", "ab<br></c>", Rich(), "ab\n",
                  [](const Config&, const std::vector<TextInfo>& info) { EXPECT_EQ(info.size(), 4u); }},
        ParseCase{"EntryStartsFromTheText", "x",
                  [] {
                    MarkupOptions o = Rich(3.0f);
                    o.FontStyle = FontStyle::Italic;
                    o.Quality = 32;
                    return o;
                  }(),
                  "x",
                  [](const Config&, const std::vector<TextInfo>& info) {
                    ASSERT_EQ(info.size(), 1u);
                    EXPECT_EQ(info[0].CharacterInfo.style, FontStyle::Italic);
                    EXPECT_FLOAT_EQ(info[0].Size, 3.0f);
                    EXPECT_EQ(info[0].Quality, 32);
                  }}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// Emoji handling with a stand-in finder: U+263A and any surrogate pair are emoji.
class FakeEmoji : public Tarnwick::UI::IEmojiSource {
 public:
  bool IsEmoji(const std::u16string& text, size_t index) override {
    return text[index] == u'\u263A' || (text[index] >= 0xD800 && text[index] <= 0xDBFF);
  }
  std::u16string GetFirstEmoji(const std::u16string& text, size_t index) override {
    return text.substr(index, text[index] == u'\u263A' ? 1 : 2);
  }
  std::shared_ptr<QuadData> GetQuad(const std::u16string& sequence, int quality) override {
    ++made;
    lastQuality = quality;
    auto quad = std::make_shared<QuadData>();
    quad->Name = Tarnwick::Unicode::Utf16ToUtf8(sequence);
    return quad;
  }
  int made = 0;
  int lastQuality = 0;
};

TEST(MarkupParser, EmojiBecomeOnePlaceholderEach) {
  Config config;
  FakeEmoji emoji;
  MarkupParser parser(config.Tables(), &emoji);
  MarkupOptions options = Rich();
  options.AllowEmoji = true;
  options.Quality = 48;
  std::vector<TextInfo> info;
  std::u16string shown = parser.ParseText(u"a\U0001F600<b>\u263Ab`", options, &info);
  EXPECT_EQ(shown, u"a``b`");
  ASSERT_GE(info.size(), shown.size());
  EXPECT_EQ(emoji.made, 2);
  EXPECT_EQ(emoji.lastQuality, 48);
  ASSERT_TRUE(info[1].QuadData);
  EXPECT_EQ(info[1].QuadData->Name, "\U0001F600");
  ASSERT_TRUE(info[2].QuadData);
  EXPECT_EQ(info[2].QuadData->Name, "\u263A");
  EXPECT_EQ(info[2].CharacterInfo.style, FontStyle::Bold);
  // An ordinary grave accent carries no picture.
  EXPECT_FALSE(info[4].QuadData);
}

TEST(MarkupParser, EmojiOffLeavesThemAsText) {
  Config config;
  FakeEmoji emoji;
  MarkupParser parser(config.Tables(), &emoji);
  std::vector<TextInfo> info;
  EXPECT_EQ(parser.ParseText(u"\u263A", Rich(), &info), u"\u263A");
  EXPECT_EQ(emoji.made, 0);
}

TEST(MarkupParser, ReusedInfoIsEmptiedFirst) {
  Config config;
  MarkupParser parser(config.Tables());
  std::vector<TextInfo> info(10);
  parser.ParseText(u"ab", Rich(), &info);
  EXPECT_EQ(info.size(), 2u);
}

}  // namespace
