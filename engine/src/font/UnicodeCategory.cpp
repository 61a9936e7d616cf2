#include "engine/UnicodeCategory.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

struct CategoryRun {
  char32_t first;
  char32_t last;
  UnicodeCategory category;
};

// Sorted, non-overlapping runs; the gaps between them are unassigned.
constexpr CategoryRun kRuns[] = {
#include "UnicodeCategoryTable.inc"
};

constexpr const char* kCodes[] = {"Lu", "Ll", "Lt", "Lm", "Lo", "Mn", "Mc", "Me", "Nd", "Nl",
                                  "No", "Pc", "Pd", "Ps", "Pe", "Pi", "Pf", "Po", "Sm", "Sc",
                                  "Sk", "So", "Zs", "Zl", "Zp", "Cc", "Cf", "Cs", "Co", "Cn"};
static_assert(std::size(kCodes) == static_cast<size_t>(UnicodeCategory::Cn) + 1);

}  // namespace

UnicodeCategory GetUnicodeCategory(char32_t codePoint) {
  // First run that ends at or after the code point; it holds it unless the point is in a gap.
  auto it = std::lower_bound(std::begin(kRuns), std::end(kRuns), codePoint,
                             [](const CategoryRun& run, char32_t cp) { return run.last < cp; });
  if (it == std::end(kRuns) || codePoint < it->first) return UnicodeCategory::Cn;
  return it->category;
}

const char* UnicodeCategoryCode(UnicodeCategory category) {
  auto index = static_cast<size_t>(category);
  return index < std::size(kCodes) ? kCodes[index] : "Cn";
}

bool IsCombiningMark(char32_t codePoint) {
  UnicodeCategory c = GetUnicodeCategory(codePoint);
  return c == UnicodeCategory::Mn || c == UnicodeCategory::Mc || c == UnicodeCategory::Me;
}

}  // namespace engine
