#include <gtest/gtest.h>

#include <vector>

#include "engine/src/font/LigatureTable.h"

namespace {

using engine::detail::LigatureTable;

class Bytes {
 public:
  Bytes& U16(uint16_t v) {
    data.push_back(static_cast<uint8_t>(v >> 8));
    data.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  Bytes& U32(uint32_t v) { return U16(static_cast<uint16_t>(v >> 16)).U16(static_cast<uint16_t>(v)); }
  std::vector<uint8_t> data;
};

// A GSUB table with one ligature lookup: 5 6 7 -> 9 (listed first) and 5 6 -> 8,
// and, when wrapped, a second lookup behind an extension subtable: 9 1 -> 3.
std::vector<uint8_t> Gsub(bool withExtension) {
  Bytes b;
  b.U16(1).U16(0).U16(0).U16(0).U16(10);                    // 0: header, lookup list at 10
  b.U16(withExtension ? 2 : 1).U16(withExtension ? 6 : 4);  // 10: lookup count, first lookup
  if (withExtension) b.U16(6 + 42);                         //     second lookup, after the first
  const size_t first = b.data.size();                       // first lookup
  b.U16(4).U16(0).U16(1).U16(8);                            // type 4, flags, one subtable at +8
  b.U16(1).U16(8).U16(1).U16(14);                           // subtable: format, coverage +8, 1 set at +14
  b.U16(1).U16(1).U16(5);                                   // coverage: format 1, glyph 5
  b.U16(2).U16(6).U16(14);                                  // ligature set: 2 ligatures
  b.U16(9).U16(3).U16(6).U16(7);                            // 5 6 7 -> 9
  b.U16(8).U16(2).U16(6);                                   // 5 6 -> 8
  EXPECT_EQ(b.data.size() - first, 42u);
  if (withExtension) {
    b.U16(7).U16(0).U16(1).U16(8);   // type 7, one subtable at +8
    b.U16(1).U16(4).U32(8);          // extension: format 1, type 4, at +8
    b.U16(1).U16(8).U16(1).U16(14);  // ligature subtable
    b.U16(1).U16(1).U16(9);          // coverage: glyph 9
    b.U16(1).U16(4);                 // one ligature at +4
    b.U16(3).U16(2).U16(1);          // 9 1 -> 3
  }
  return b.data;
}

TEST(LigatureTable, JoinsTheFirstListedMatch) {
  LigatureTable table = LigatureTable::Parse(Gsub(false));
  ASSERT_FALSE(table.empty());
  struct Case {
    std::vector<uint16_t> in, out;
  } cases[] = {{{5, 6, 7, 1}, {9, 1}}, {{5, 6, 1}, {8, 1}}, {{5, 5, 6}, {5, 8}},
               {{6, 5}, {6, 5}},       {{5}, {5}},          {{}, {}}};
  for (Case& c : cases) {
    std::vector<uint16_t> glyphs = c.in;
    table.Apply(glyphs);
    EXPECT_EQ(glyphs, c.out);
  }
}

TEST(LigatureTable, LookupsRunInOrderThroughExtensions) {
  LigatureTable table = LigatureTable::Parse(Gsub(true));
  std::vector<uint16_t> glyphs = {5, 6, 7, 1, 2};
  table.Apply(glyphs);
  EXPECT_EQ(glyphs, (std::vector<uint16_t>{3, 2}));
}

TEST(LigatureTable, TruncatedOrCorruptTablesAreEmptyOrHarmless) {
  const std::vector<uint8_t> whole = Gsub(true);
  for (size_t length = 0; length < whole.size(); ++length) {
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_TRUE(LigatureTable::Parse(cut).empty()) << "cut at " << length;
  }
  // Every single byte set to 0xFF: offsets point past the end, counts explode.
  for (size_t at = 0; at < whole.size(); ++at) {
    std::vector<uint8_t> bad = whole;
    bad[at] = 0xFF;
    std::vector<uint16_t> glyphs = {5, 6, 7, 1};
    LigatureTable::Parse(bad).Apply(glyphs);  // must neither crash nor read outside
  }
  std::vector<uint8_t> wrongVersion = whole;
  wrongVersion[1] = 2;
  EXPECT_TRUE(LigatureTable::Parse(wrongVersion).empty());
}

}  // namespace
