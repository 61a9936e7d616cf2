/*
 * Builds LocalizationDocument from CSV text or bytes and checks lookups by key and language. The
 * header's cells from the third on name the languages, and the second cell of each later row is
 * its key. The tests keep two kinds of failure apart: a lookup that finds nothing, and a table so
 * malformed that the constructor itself throws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/localization/LocalizationDocument.h"

namespace {

using engine::SystemLanguage;
using Tarnwick::Localization::LocalizationDocument;

// Row "short" ends before the Russian column, while "messages_pause" has an empty cell there. Row
// "multi" has an empty group and a quoted line break, so the table is six lines of text but five
// rows.
const char* kTable =
    "Group,Key,English,Russian\n"
    "menu,buttons_play,Play,Играть\n"
    "menu,messages_pause,Pause,\n"
    "menu,short,Only English\n"
    ",multi,\"Line one\nLine \"\"two\"\"\",\"Строка, одна\"\n";

TEST(LocalizationDocument, LooksUpTextsByKeyAndLanguage) {
  LocalizationDocument doc{std::string_view(kTable)};
  EXPECT_EQ(doc.Languages, (std::vector<SystemLanguage>{SystemLanguage::English, SystemLanguage::Russian}));
  EXPECT_EQ(doc.Get("buttons_play", SystemLanguage::Russian), "Играть");
  EXPECT_EQ(doc.Get("multi", SystemLanguage::English), "Line one\nLine \"two\"");
  EXPECT_EQ(doc.Get("multi", SystemLanguage::Russian), "Строка, одна");
  // An empty cell is an empty text, not a missing one.
  EXPECT_EQ(doc.Get("messages_pause", SystemLanguage::Russian), "");
  EXPECT_TRUE(doc.ContainsKey("short"));
  // Keys are matched with their case.
  EXPECT_FALSE(doc.ContainsKey("Buttons_play"));
  EXPECT_TRUE(doc.ContainsLanguage(SystemLanguage::Russian));
  EXPECT_FALSE(doc.ContainsLanguage(SystemLanguage::German));
  // The header stays row 0.
  EXPECT_EQ(doc.Rows.size(), 5u);
  EXPECT_EQ(doc.Rows[0][1].Data, "Key");
}

TEST(LocalizationDocument, MissingKeyOrCellIsKeyNotFound) {
  LocalizationDocument doc{std::string_view(kTable)};
  EXPECT_THROW(doc.Get("nope", SystemLanguage::English), std::out_of_range);
  // The row exists but has no cell in this column, which counts as missing just as an unknown key
  // does.
  EXPECT_THROW(doc.Get("short", SystemLanguage::Russian), std::out_of_range);
  EXPECT_THROW(doc.Get("buttons_play", SystemLanguage::German), std::out_of_range);
  // TryGet reports the same miss as a null pointer instead of throwing.
  EXPECT_EQ(doc.TryGet("short", SystemLanguage::Russian), nullptr);
  ASSERT_NE(doc.TryGet("short", SystemLanguage::English), nullptr);
}

TEST(LocalizationDocument, BuildsFromBytes) {
  // The byte order mark must not end up in the first header cell, and the first two header cells
  // may be empty.
  std::string text = "\xEF\xBB\xBF,,English\nx,k,v\n";
  std::vector<uint8_t> bytes(text.begin(), text.end());
  LocalizationDocument doc{std::span<const uint8_t>(bytes)};
  EXPECT_EQ(doc.Get("k", SystemLanguage::English), "v");
}

// With no third column the table still builds and knows its keys, but has no text to return.
TEST(LocalizationDocument, HeaderOfTwoCellsHasNoLanguages) {
  LocalizationDocument doc{std::string_view("a,b\nx,k\n")};
  EXPECT_TRUE(doc.Languages.empty());
  EXPECT_TRUE(doc.ContainsKey("k"));
  EXPECT_FALSE(doc.ContainsLanguage(SystemLanguage::English));
  EXPECT_THROW(doc.Get("k", SystemLanguage::English), std::out_of_range);
}

struct MalformedCase {
  const char* name;
  const char* table;
  bool outOfRange;  // else an invalid argument
};
void PrintTo(const MalformedCase& c, std::ostream* os) {
  *os << c.name;
}

class MalformedTable : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedTable, RefusesToBuild) {
  const MalformedCase& c = GetParam();
  // Neither exception type derives from the other, so a case can't pass by throwing the wrong one.
  if (c.outOfRange) {
    EXPECT_THROW(LocalizationDocument{std::string_view(c.table)}, std::out_of_range);
  } else {
    EXPECT_THROW(LocalizationDocument{std::string_view(c.table)}, std::invalid_argument);
  }
}

// In TwoTrailingNewlines the first newline ends the row and the second makes an empty row, which
// has no key cell and so fails like RowWithoutKey. Bad content, such as a repeated key, a repeated
// language or an unknown language name, is an invalid argument instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedTable,
    testing::Values(MalformedCase{"NoRows", "", true},
                    MalformedCase{"RowWithoutKey", ",,English\nonly\n", true},
                    MalformedCase{"EmptyLine", ",,English\nx,a,A\n\nx,b,B\n", true},
                    MalformedCase{"TwoTrailingNewlines", ",,English\nx,a,A\n\n", true},
                    MalformedCase{"RowLongerThanHeader", ",,English\nx,a,A,extra\n", true},
                    MalformedCase{"DuplicateKey", ",,English\nx,a,A\ny,a,B\n", false},
                    MalformedCase{"NotALanguage", ",,English,Klingon\n", false},
                    MalformedCase{"LanguageNamedTwice", ",,English,English\nx,a,A,B\n", false}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

}  // namespace
