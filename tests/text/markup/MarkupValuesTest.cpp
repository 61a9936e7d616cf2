#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "text/markup/MarkupParser.h"
#include "text/unicode/Unicode.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::FontStyle;
using Tarnwick::UI::MarkupParser;

struct NumberCase {
  std::u16string text;
  std::optional<double> expected;
};
void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << Tarnwick::Unicode::Utf16ToUtf8(c.text);
}

class SizeNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(SizeNumbers, ParseTheSameOnEveryDevice) {
  double value = -12345;
  bool ok = MarkupParser::TryParseNumber(GetParam().text, &value);
  ASSERT_EQ(ok, GetParam().expected.has_value());
  if (ok) {
    EXPECT_DOUBLE_EQ(value, *GetParam().expected);
  } else {
    EXPECT_EQ(value, -12345);  // untouched
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SizeNumbers,
    testing::Values(
        NumberCase{u"2", 2}, NumberCase{u" 2 ", 2}, NumberCase{u"\t1.25\n", 1.25}, NumberCase{u"+2", 2},
        NumberCase{u"2-", -2}, NumberCase{u"-2", -2}, NumberCase{u"(2)", -2}, NumberCase{u"1e1", 10},
        NumberCase{u"1.5E-1", 0.15}, NumberCase{u"1,5", 15}, NumberCase{u"1,000.5", 1000.5},
        NumberCase{u"\u00A42", 2}, NumberCase{u"2\u00A4", 2}, NumberCase{u".5", 0.5}, NumberCase{u"5.", 5},
        NumberCase{u"abc", std::nullopt}, NumberCase{u"", std::nullopt}, NumberCase{u"  ", std::nullopt},
        NumberCase{u",5", std::nullopt}, NumberCase{u"1.5,0", std::nullopt}, NumberCase{u"--2", std::nullopt},
        NumberCase{u"+2-", std::nullopt}, NumberCase{u"(2", std::nullopt}, NumberCase{u"2)", std::nullopt},
        NumberCase{u"-(2)", std::nullopt}, NumberCase{u"1e", std::nullopt}, NumberCase{u"2 px", std::nullopt},
        NumberCase{u"NaN", std::nullopt}, NumberCase{u"Infinity", std::nullopt},
        NumberCase{u"1e999", std::nullopt}));

TEST(MarkupColours, HexCodes) {
  for (const char* valid : {"FFF", "f008", "00ff00", "12345678", "aBcDeF"}) {
    EXPECT_TRUE(MarkupParser::ValidHexcode(valid)) << valid;
  }
  for (const char* invalid : {"", "F", "FF", "FFFFF", "FFFFFFF", "#FFF", "GGG", "FFFFFFFFF", "0x12"}) {
    EXPECT_FALSE(MarkupParser::ValidHexcode(invalid)) << invalid;
  }
  EXPECT_EQ(MarkupParser::HexToColor("12345678"), Color32(0x12, 0x34, 0x56, 0x78));
  EXPECT_EQ(MarkupParser::HexToColor("a1b2c3"), Color32(0xA1, 0xB2, 0xC3, 255));
  EXPECT_EQ(MarkupParser::HexToColor("F008"), Color32(255, 0, 0, 0x88));
  EXPECT_EQ(MarkupParser::HexToColor("1aF"), Color32(0x11, 0xAA, 0xFF, 255));
}

TEST(MarkupColours, NamesAreExactAndLowerCase) {
  MarkupParser parser({});
  const Color base(0.1f, 0.2f, 0.3f, 0.4f);
  EXPECT_EQ(parser.GetColor("yellow", base)->Color, Color(1, 235.0f / 255.0f, 4.0f / 255.0f, 1));
  EXPECT_EQ(parser.GetColor("clear", base)->Color, Color(0, 0, 0, 0));
  EXPECT_EQ(parser.GetColor("gray", base)->Color, parser.GetColor("grey", base)->Color);
  EXPECT_EQ(parser.GetColor("Red", base)->Color, base);
  // "bad" spells hex digits; hex is tried before names.
  EXPECT_EQ(Color32(parser.GetColor("bad", base)->Color), Color32(0xBB, 0xAA, 0xDD, 255));
  // A colour made on the spot is a fresh record each time.
  EXPECT_NE(parser.GetColor("red", base), parser.GetColor("red", base));
}

struct StyleCase {
  FontStyle from, change, added, removed;
};

TEST(MarkupStyles, AddAndSubtract) {
  using enum FontStyle;
  const StyleCase cases[] = {
      {Normal, Bold, Bold, Normal},
      {Normal, Italic, Italic, Normal},
      {Bold, Bold, Bold, Normal},
      {Bold, Italic, BoldAndItalic, Bold},
      {Italic, Bold, BoldAndItalic, Italic},
      {Italic, Italic, Italic, Normal},
      {BoldAndItalic, Bold, BoldAndItalic, Italic},
      {BoldAndItalic, Italic, BoldAndItalic, Bold},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from) * 10 + static_cast<int>(c.change));
    EXPECT_EQ(MarkupParser::AddStyle(c.from, c.change), c.added);
    EXPECT_EQ(MarkupParser::SubtractStyle(c.from, c.change), c.removed);
    EXPECT_EQ(MarkupParser::AddStyle(c.from, c.change, false), Normal);
    EXPECT_EQ(MarkupParser::SubtractStyle(c.from, c.change, false), Normal);
  }
}

TEST(Unicode, ConversionsReplaceBrokenInput) {
  using namespace Tarnwick::Unicode;
  EXPECT_EQ(Utf8ToUtf16("a\xD0\x96\xF0\x9F\x98\x80"), u"a\u0416\U0001F600");
  EXPECT_EQ(Utf16ToUtf8(u"a\u0416\U0001F600"), "a\xD0\x96\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");            // overlong
  EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // encoded surrogate
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F"), u"\uFFFD\uFFFD");            // truncated
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xD83D')), "\xEF\xBF\xBD");
  EXPECT_EQ(SanitizeUtf8("ok\xFF\xD0\x96"), "ok\xEF\xBF\xBD\xD0\x96");
}

}  // namespace
