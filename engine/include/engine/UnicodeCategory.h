#pragma once
// Unicode general categories, from a table generated at build time out of the
// Unicode Character Database. Code points the database does not list are Cn.
#include <cstdint>

namespace engine {

enum class UnicodeCategory : uint8_t {
  Lu,
  Ll,
  Lt,
  Lm,
  Lo,  // letters
  Mn,
  Mc,
  Me,  // marks
  Nd,
  Nl,
  No,  // numbers
  Pc,
  Pd,
  Ps,
  Pe,
  Pi,
  Pf,
  Po,  // punctuation
  Sm,
  Sc,
  Sk,
  So,  // symbols
  Zs,
  Zl,
  Zp,  // separators
  Cc,
  Cf,
  Cs,
  Co,
  Cn,  // other
};

// The general category of a code point; Cn for unassigned ones and for values
// past U+10FFFF.
UnicodeCategory GetUnicodeCategory(char32_t codePoint);

// The two-letter name of a category ("Mn", "Cf").
const char* UnicodeCategoryCode(UnicodeCategory category);

// Non-spacing, spacing combining or enclosing mark (Mn, Mc, Me).
bool IsCombiningMark(char32_t codePoint);

}  // namespace engine
