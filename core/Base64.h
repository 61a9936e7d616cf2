#pragma once
// Base64 with the standard alphabet and "=" padding, no line breaks: the text form of
// every saved record and typed preference.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick {

class Base64 {
 public:
  static std::string Encode(const std::vector<uint8_t>& bytes);
  // Strict: the length must be a multiple of four, padding only at the end, no
  // characters outside the alphabet, and unused bits of the last group zero. Leading
  // and trailing ASCII whitespace is ignored (a file touched by an editor gains a
  // newline). Returns nothing when the text is not valid.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace Tarnwick
