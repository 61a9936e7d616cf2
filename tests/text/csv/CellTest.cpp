/*
 * Checks how the text of one CSV cell converts to a requested type, and how a row turns column
 * strings into cells. Enum and number conversions are strict and throw std::invalid_argument on
 * text that doesn't match exactly, while a type with no conversion comes back default-constructed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "text/csv/Row.h"

namespace {

using engine::SystemLanguage;
using Tarnwick::Csv::Cell;
using Tarnwick::Csv::Row;

TEST(Cell, ConvertsLanguageNames) {
  EXPECT_EQ(Cell("Russian").GetData<SystemLanguage>(), SystemLanguage::Russian);
  EXPECT_EQ(Cell("ChineseTraditional").GetData<SystemLanguage>(), SystemLanguage::ChineseTraditional);
  // Header cells name the values exactly; anything else is the conversion's error.
  EXPECT_THROW(Cell("russian").GetData<SystemLanguage>(), std::invalid_argument);
  // Spaces aren't trimmed before the name is matched.
  EXPECT_THROW(Cell(" English").GetData<SystemLanguage>(), std::invalid_argument);
  EXPECT_THROW(Cell("").GetData<SystemLanguage>(), std::invalid_argument);
}

TEST(Cell, ConvertsNumbersStrictly) {
  EXPECT_EQ(Cell("42").GetData<int>(), 42);
  EXPECT_DOUBLE_EQ(Cell("1.5").GetData<double>(), 1.5);
  // A numeric prefix isn't enough: "4x" must throw, not read as 4.
  EXPECT_THROW(Cell("4x").GetData<int>(), std::invalid_argument);
}

TEST(Cell, TypeWithoutConversionReadsAsDefault) {
  struct Opaque {
    int value = 7;
  };
  EXPECT_EQ(Cell("anything").GetData<Opaque>().value, 7);
  EXPECT_EQ(Cell("keep  this ").ToString(), "keep  this ");
}

TEST(Row, MakesOneCellPerColumnAndReservesExactly) {
  Row row(std::vector<std::string>{"a", "", "c"});
  ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(row.capacity(), 3u);
  // An empty column still gets its cell, so "c" stays at index 2.
  EXPECT_EQ(row[1].Data, "");
  EXPECT_EQ(row[2].Data, "c");
}

}  // namespace
