#pragma once
// Decoding of the string forms the font services take.
#include <string>
#include <string_view>

namespace engine::detail {

// Surrogate pairs become one code point; a lone surrogate is kept as its own value.
std::u32string DecodeUtf16(std::u16string_view text);
// Malformed, overlong and surrogate sequences are skipped byte by byte.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine::detail
