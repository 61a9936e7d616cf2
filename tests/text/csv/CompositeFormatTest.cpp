/*
 * Runs CompositeFormat over a list of format strings with arguments and compares each result with
 * the expected text. An expected std::nullopt means the format must be refused: an index past the
 * arguments, an unbalanced brace, or an index that is no number or is too large.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "text/localization/CompositeFormat.h"

namespace {

using Tarnwick::Localization::CompositeFormat;
using Tarnwick::Localization::FormatArg;

struct FormatCase {
  const char* format;
  std::vector<FormatArg> args;
  std::optional<std::string> expected;
};
// GoogleTest finds this by argument-dependent lookup and names a failing case by its format.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.format;
}

class CompositeFormatCases : public testing::TestWithParam<FormatCase> {};

TEST_P(CompositeFormatCases, Formats) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(CompositeFormat(c.format, c.args), c.expected) << c.format;
}

// Doubled braces are literal, so three around index 0 with argument 1 give {1}. A width of 4 pads
// on the left and -4 on the right; D3 turns 5 into 005 and F1 rounds 2.26 to 2.3. A string
// argument ignores its format, as 01:05 shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompositeFormatCases,
    testing::Values(FormatCase{"Level {0}", {7}, "Level 7"},
                    FormatCase{"{1} of {0}, {1}", {3, "x"}, "x of 3, x"},
                    FormatCase{"+{0}<q=Coin>", {500}, "+500<q=Coin>"},
                    FormatCase{"{0} {1}", {1.5, true}, "1.5 True"}, FormatCase{"{0}", {-2.0}, "-2"},
                    FormatCase{"{{{0}}}", {1}, "{1}"}, FormatCase{"[{0,4}][{0,-4}]", {7}, "[   7][7   ]"},
                    FormatCase{"{0:D3} {1:N0} {2:F1}", {5, 1234567, 2.26}, "005 1,234,567 2.3"},
                    FormatCase{"{0:mm\\:ss}", {"01:05"}, "01:05"}, FormatCase{"", {}, ""},
                    FormatCase{"no placeholders", {}, "no placeholders"},
                    FormatCase{"{0} and {1}", {1}, std::nullopt}, FormatCase{"{0}", {}, std::nullopt},
                    FormatCase{"open {", {1}, std::nullopt}, FormatCase{"close }", {1}, std::nullopt},
                    FormatCase{"{x}", {1}, std::nullopt}, FormatCase{"{99999999999}", {1}, std::nullopt}));

}  // namespace
