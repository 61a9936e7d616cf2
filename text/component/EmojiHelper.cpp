/*
 * Finds emoji in UTF-16 text by code point ranges and gathers a whole sequence piece by piece.
 * CodePointAt joins surrogate pairs, TextElementLength adds combining marks, and GetFirstEmoji
 * strings such elements together. Indices and lengths count units, not characters. CodePointAt and
 * TextElementLength read text[index] unchecked, so the index must be below the text's size.
 */
#include "text/component/EmojiHelper.h"

#include "engine/UnicodeCategory.h"

namespace Tarnwick::UI {

const std::set<char32_t> EmojiHelper::SkinTones = {127995, 127996, 127997, 127998, 127999};

namespace {

bool IsHigh(char16_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLow(char16_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}
bool IsSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

bool IsValidBase(char32_t c) {
  if (IsSurrogate(c)) return false;
  switch (engine::GetUnicodeCategory(c)) {
    case engine::UnicodeCategory::Mn:
    case engine::UnicodeCategory::Mc:
    case engine::UnicodeCategory::Me:
    case engine::UnicodeCategory::Cf:
    case engine::UnicodeCategory::Cc:
    case engine::UnicodeCategory::Cn:
      return false;
    default:
      return true;
  }
}

}  // namespace

char32_t EmojiHelper::CodePointAt(const std::u16string& text, size_t index, size_t* length) {
  char16_t u = text[index];
  if (IsHigh(u) && index + 1 < text.size() && IsLow(text[index + 1])) {
    if (length) *length = 2;
    // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[index + 1] - 0xDC00);
  }
  if (length) *length = 1;
  return u;
}

size_t EmojiHelper::TextElementLength(const std::u16string& text, size_t index) {
  size_t length = 0;
  char32_t base = CodePointAt(text, index, &length);
  // A mark, control or format character, such as a joiner, takes no following marks and forms an
  // element alone.
  if (!IsValidBase(base)) return length;
  while (index + length < text.size()) {
    size_t next = 0;
    char32_t c = CodePointAt(text, index + length, &next);
    if (IsSurrogate(c) || !engine::IsCombiningMark(c)) break;
    length += next;
  }
  return length;
}

bool EmojiHelper::IsEmoji(const std::u16string& text, size_t index) {
  if (index >= text.size()) return false;
  char16_t unit = text[index];
  if (IsLow(unit)) return false;
  size_t length = 0;
  char32_t c = CodePointAt(text, index, &length);
  if (IsSurrogate(c)) return false;  // a high surrogate without its pair
  if ((c >= U'0' && c <= U'9') || c == U'*' || c == U'#') {
    // Digits, * and # are ordinary text unless the presentation selector follows, so a bare "1" is
    // no emoji.
    return index + 1 < text.size() && CodePointAt(text, index + 1) == Vs16;
  }
  return (c >= 0x3297 && c <= 0x3299) || (c >= 0x2B05 && c <= 0x2B07) || (c >= 0x1F900 && c <= 0x1F9FF) ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x2310 && c <= 0x2CBF) || (c >= 0x1D000 && c <= 0x1F77F) ||
         (c >= 0x2190 && c <= 0x21AA) || IsFlag(c);
}

std::u16string EmojiHelper::GetFirstEmoji(const std::u16string& text, size_t i) {
  std::u16string sequence;
  bool stop = false;
  while (true) {
    if (i + sequence.size() >= text.size()) return sequence;
    size_t at = i + sequence.size();
    size_t elementLength = TextElementLength(text, at);
    char32_t b = CodePointAt(text, at);
    // After a modifier or the second half of a flag, only a keycap or joiner may continue the
    // sequence. Four regional indicators in a row thus yield the first two, four units, and leave
    // the next flag for another call.
    if (stop && b != KeyCap && b != Zwj) return sequence;
    sequence.append(text, at, elementLength);
    if (i + sequence.size() >= text.size()) return sequence;
    size_t ahead = i + sequence.size();
    char32_t c = CodePointAt(text, ahead);
    if (c == Vs16 || SkinTones.count(c) || c == Zwj || IsFlag(c)) {
      sequence.append(text, ahead, TextElementLength(text, ahead));
      stop = c != Zwj;
      continue;
    }
    if (b == Zwj || b == KeyCap) {
      stop = false;
      continue;
    }
    return sequence;
  }
}

}  // namespace Tarnwick::UI
