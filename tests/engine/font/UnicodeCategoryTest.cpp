/*
 * Checks the general category the engine reports for single code points, and the combining-mark
 * test that goes with it. Each table row pairs a code point with its expected two-letter category
 * and a label; the parameterized test looks the point up, turns the result into its code and
 * compares the two. A separate test checks the yes/no answer for marks. The rows share no state,
 * so their order is free.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/UnicodeCategory.h"

namespace {

struct CategoryCase {
  char32_t codePoint;
  const char* category;
  const char* what;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show a failing
// parameter, so it must stay in the same namespace as the struct.
void PrintTo(const CategoryCase& c, std::ostream* os) {
  *os << c.what << " U+" << std::hex << static_cast<uint32_t>(c.codePoint);
}

class UnicodeCategoryTest : public ::testing::TestWithParam<CategoryCase> {};

TEST_P(UnicodeCategoryTest, MatchesTheDatabase) {
  const CategoryCase& c = GetParam();
  // Wrapping the code in std::string makes this a comparison of text; two C string pointers would
  // be compared by address.
  EXPECT_EQ(std::string(engine::UnicodeCategoryCode(engine::GetUnicodeCategory(c.codePoint))), c.category)
      << c.what << " U+" << std::hex << static_cast<uint32_t>(c.codePoint);
}

INSTANTIATE_TEST_SUITE_P(
    CodePoints, UnicodeCategoryTest,
    ::testing::Values(
        CategoryCase{0x0000, "Cc", "first code point"}, CategoryCase{0x000A, "Cc", "line feed"},
        CategoryCase{0x0041, "Lu", "A"}, CategoryCase{0x0061, "Ll", "a"}, CategoryCase{0x0020, "Zs", "space"},
        CategoryCase{0x0031, "Nd", "digit one"}, CategoryCase{0x0301, "Mn", "combining acute"},
        CategoryCase{0x0903, "Mc", "devanagari visarga"}, CategoryCase{0x20E3, "Me", "enclosing keycap"},
        CategoryCase{0x200D, "Cf", "zero-width joiner"}, CategoryCase{0xFE0F, "Mn", "variation selector 16"},
        CategoryCase{0x0416, "Lu", "Cyrillic Zhe"}, CategoryCase{0x1F600, "So", "grinning face"},
        CategoryCase{0x1F3FB, "Sk", "skin tone modifier"},
        // Ranges given as First/Last pairs: both ends and a point inside.
        CategoryCase{0xAC00, "Lo", "first Hangul syllable"}, CategoryCase{0xC11C, "Lo", "inside Hangul"},
        CategoryCase{0xD7A3, "Lo", "last Hangul syllable"}, CategoryCase{0xD7A4, "Cn", "just past Hangul"},
        CategoryCase{0x4E00, "Lo", "first CJK ideograph"}, CategoryCase{0xD800, "Cs", "high surrogate"},
        CategoryCase{0xDFFF, "Cs", "last low surrogate"}, CategoryCase{0xE000, "Co", "private use"},
        CategoryCase{0xF8FF, "Co", "last private use"}, CategoryCase{0x10FFFD, "Co", "plane 16 private use"},
        // Unassigned, noncharacters and values past the code space.
        CategoryCase{0x0378, "Cn", "unassigned in Greek"}, CategoryCase{0xFFFF, "Cn", "noncharacter"},
        CategoryCase{0x10FFFF, "Cn", "last code point"}, CategoryCase{0x110000, "Cn", "past the code space"},
        CategoryCase{0xFFFFFFFF, "Cn", "far past the code space"}));

// One sample each of Mn, Mc and Me must count as a mark. The joiner U+200D is Cf, so it must not,
// although it too occurs inside combined sequences.
TEST(UnicodeCategory, CombiningMarksAreMnMcMe) {
  EXPECT_TRUE(engine::IsCombiningMark(0x0301));
  EXPECT_TRUE(engine::IsCombiningMark(0x0903));
  EXPECT_TRUE(engine::IsCombiningMark(0x20E3));
  EXPECT_FALSE(engine::IsCombiningMark(0x200D));
  EXPECT_FALSE(engine::IsCombiningMark(0x0041));
}

}  // namespace
