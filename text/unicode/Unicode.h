#pragma once
// UTF-8 and UTF-16 conversions. Text is stored as UTF-8; the text component works
// on UTF-16 code units, as its layout counts them.
#include <string>
#include <string_view>

namespace Tarnwick::Unicode {

// Invalid or truncated sequences (and encoded surrogates) each become U+FFFD.
std::string SanitizeUtf8(std::string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace Tarnwick::Unicode
