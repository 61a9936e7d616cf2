/*
 * Feeds CSV text through CsvReader from a string stream and compares the rows that come out. Most
 * inputs go through ReadAll, which drains a reader into a list of rows. The tests that call
 * ReadRow themselves cover what a single call promises: how it treats the caller's list, the end
 * of input, a null argument and a disposed reader.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "text/csv/CsvReader.h"

namespace {

using Tarnwick::Csv::CsvReader;
using Tarnwick::Csv::EmptyLineBehavior;
using Rows = std::vector<std::vector<std::string>>;

Rows ReadAll(const std::string& input, EmptyLineBehavior behavior = EmptyLineBehavior::NoColumns) {
  CsvReader reader(std::make_unique<std::istringstream>(input), behavior);
  Rows rows;
  // One list serves every row; push_back copies it, so later reads don't alter the rows already
  // collected.
  std::vector<std::string> columns;
  while (reader.ReadRow(&columns)) rows.push_back(columns);
  return rows;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct CsvCase {
  const char* name;
  std::string input;
  Rows expected;
};
void PrintTo(const CsvCase& c, std::ostream* os) {
  *os << c.name;
}

class CsvReaderCases : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvReaderCases, ReadsRows) {
  EXPECT_EQ(ReadAll(GetParam().input), GetParam().expected);
}

// A quote opens a quoted column only as its first character: x"y stays as it is, and so does a
// quoted b after a space. Line ends inside quotes all become a single LF. Each byte that isn't
// valid UTF-8 turns into U+FFFD (EF BF BD), so the two bytes of a cut-off byte order mark give two
// of them.
INSTANTIATE_TEST_SUITE_P(
    Quoting, CsvReaderCases,
    testing::Values(CsvCase{"TrailingDelimiter", "a,", {{"a", ""}}},
                    CsvCase{"OnlyDelimiter", ",", {{"", ""}}}, CsvCase{"EmptyQuoted", "\"\",x", {{"", "x"}}},
                    CsvCase{"DoubledQuote", "\"a\"\"b\"", {{"a\"b"}}},
                    CsvCase{"QuoteInsideUnquoted", "x\"y,z", {{"x\"y", "z"}}},
                    CsvCase{"TextAfterClosingQuote", "\"ab\"cd,e", {{"abcd", "e"}}},
                    CsvCase{"QuotedDelimiter", "\"a,b\",c", {{"a,b", "c"}}},
                    CsvCase{"QuotedCrLfBecomesLf", "\"a\r\nb\",c\r\nd", {{"a\nb", "c"}, {"d"}}},
                    CsvCase{"QuotedSpansLines", "k,\"one\rtwo\nthree\"", {{"k", "one\ntwo\nthree"}}},
                    CsvCase{"SpacesKept", " a , \"b\" ", {{" a ", " \"b\" "}}},
                    CsvCase{"QuoteLastOnLineCloses", "\"a\"\nb", {{"a"}, {"b"}}},
                    CsvCase{"UnclosedQuoteRunsToEnd", "a,\"b\nc,d\n", {{"a", "b\nc,d"}}},
                    CsvCase{"CrOnlyLineEnds", "a\rb\r", {{"a"}, {"b"}}},
                    CsvCase{"FinalTerminatorAddsNoRow", "a\n", {{"a"}}}, CsvCase{"EmptyInput", "", {}},
                    CsvCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBFLang,x", {{"Lang", "x"}}},
                    CsvCase{"PartialBomIsText", "\xEF\xBBx", {{"\xEF\xBF\xBD\xEF\xBF\xBDx"}}},
                    CsvCase{"InvalidUtf8Replaced", "a\xFF,\xD0\x9F", {{"a\xEF\xBF\xBD", "\xD0\x9F"}}}),
    [](const testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

TEST(CsvReader, EmptyLineFollowsItsBehavior) {
  const std::string input = "a\n\nb";
  // NoColumns and EmptyColumn both keep the empty line as a row, with zero columns or with one
  // empty column.
  EXPECT_EQ(ReadAll(input, EmptyLineBehavior::NoColumns), (Rows{{"a"}, {}, {"b"}}));
  EXPECT_EQ(ReadAll(input, EmptyLineBehavior::EmptyColumn), (Rows{{"a"}, {""}, {"b"}}));
  EXPECT_EQ(ReadAll(input, EmptyLineBehavior::Ignore), (Rows{{"a"}, {"b"}}));
  EXPECT_EQ(ReadAll(input, EmptyLineBehavior::EndOfFile), (Rows{{"a"}}));
}

TEST(CsvReader, ReusedListHoldsExactlyTheNewRow) {
  CsvReader reader(std::make_unique<std::istringstream>("1,2,3,4\nx,y\n\n"), EmptyLineBehavior::NoColumns);
  // The old content must be gone after the first read, and the shorter second row must not keep
  // "3" and "4".
  std::vector<std::string> columns{"stale"};
  ASSERT_TRUE(reader.ReadRow(&columns));
  EXPECT_EQ(columns, (std::vector<std::string>{"1", "2", "3", "4"}));
  ASSERT_TRUE(reader.ReadRow(&columns));
  EXPECT_EQ(columns, (std::vector<std::string>{"x", "y"}));
  ASSERT_TRUE(reader.ReadRow(&columns));
  EXPECT_TRUE(columns.empty());
}

TEST(CsvReader, StaysExhaustedAfterTheEnd) {
  // The input ends inside an open quote; the text so far still makes a full row, and only the next
  // call reports the end.
  CsvReader reader(std::make_unique<std::istringstream>("a,\"open"), EmptyLineBehavior::NoColumns);
  std::vector<std::string> columns;
  ASSERT_TRUE(reader.ReadRow(&columns));
  EXPECT_EQ(columns, (std::vector<std::string>{"a", "open"}));
  EXPECT_FALSE(reader.ReadRow(&columns));
  EXPECT_FALSE(reader.ReadRow(&columns));
}

TEST(CsvReader, NullListIsAnArgumentError) {
  CsvReader reader(std::make_unique<std::istringstream>("a"), EmptyLineBehavior::NoColumns);
  // Written as try and catch because the message is checked as well as the type.
  try {
    reader.ReadRow(nullptr);
    // Reached only if ReadRow returns without throwing.
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "columns");
  }
}

TEST(CsvReader, DisposedReaderFindsNoRows) {
  CsvReader reader(std::make_unique<std::istringstream>("a\nb"), EmptyLineBehavior::NoColumns);
  std::vector<std::string> columns;
  ASSERT_TRUE(reader.ReadRow(&columns));
  // Row "b" is still unread here, so the false below comes from Dispose and not from the end of
  // the input.
  reader.Dispose();
  EXPECT_FALSE(reader.ReadRow(&columns));
}

}  // namespace
