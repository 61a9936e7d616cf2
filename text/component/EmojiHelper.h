#pragma once
// Where emoji sequences start and end in UTF-16 text.
#include <cstddef>
#include <set>
#include <string>

namespace Tarnwick::UI {

class EmojiHelper {
 public:
  static constexpr char32_t Zwj = 8205;     // zero-width joiner
  static constexpr char32_t Vs16 = 65039;   // emoji presentation selector
  static constexpr char32_t KeyCap = 8419;  // combining enclosing keycap
  static const std::set<char32_t> SkinTones;

  // Whether an emoji starts at this UTF-16 index. The second unit of a pair and a lone
  // surrogate are no emoji.
  static bool IsEmoji(const std::u16string& text, size_t index);
  // The emoji sequence starting at i: a base with its modifiers, joiners, keycap or a
  // flag pair.
  static std::u16string GetFirstEmoji(const std::u16string& text, size_t i);
  // A regional indicator.
  static bool IsFlag(char32_t unicode) { return unicode >= 0x1F1E6 && unicode <= 0x1F1FF; }

  // The code point at index (a pair read whole) and its length in units; a lone or
  // trailing surrogate is returned as itself with length 1.
  static char32_t CodePointAt(const std::u16string& text, size_t index, size_t* length = nullptr);
  // Length in units of the text element at index: a character with the combining marks
  // that follow it, when it is a valid base.
  static size_t TextElementLength(const std::u16string& text, size_t index);
};

}  // namespace Tarnwick::UI
