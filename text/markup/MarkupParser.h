#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Font.h"
#include "engine/Math.h"
#include "text/markup/IEmojiSource.h"
#include "text/markup/MarkupOptions.h"
#include "text/markup/MarkupTables.h"
#include "text/markup/TextInfo.h"

namespace Tarnwick::UI {

// Turns a text value into the characters to display and one layout entry per
// character. Tags (case-sensitive, not nested):
//   <br>                      a line feed
//   <c=NAME|HEX> </c>         gradient by name, else a configured colour, hex digits
//                             (RGB, RGBA, RRGGBB, RRGGBBAA) or a colour name
//   <s=N> </s>                N ems;  <size=N> </size>  N local units
//   <q=NAME> <quad=NAME>      a configured sprite on one placeholder character
//   <b> </b> <i> </i>         bold and italic
// Anything else, and a "<" without ">", is shown as typed. Each inline picture,
// sprite or emoji, stands on one grave accent (U+0060).
class MarkupParser {
 public:
  static constexpr char16_t kPlaceholder = u'`';

  explicit MarkupParser(MarkupTables tables, IEmojiSource* emoji = nullptr);

  // Fills info (emptied first) and returns the displayed text. info ends with one
  // entry per displayed character, plus one when the text ends with a tag.
  std::u16string ParseText(std::u16string text, const MarkupOptions& options,
                           std::vector<TextInfo>* info) const;

  // The configured colour of that name (shared), else a new record from hex digits
  // or a colour name, else one of baseColor.
  std::shared_ptr<ColorData> GetColor(const std::string& newColor, const engine::Color& baseColor) const;

  // 3, 4, 6 or 8 hex digits, no "#".
  static bool ValidHexcode(std::string_view hex);
  static engine::Color32 HexToColor(std::string_view hex);
  static engine::FontStyle AddStyle(engine::FontStyle oldStyle, engine::FontStyle newStyle,
                                    bool isDynamicFont = true);
  static engine::FontStyle SubtractStyle(engine::FontStyle oldStyle, engine::FontStyle subStyle,
                                         bool isDynamicFont = true);
  // A size value read the same on every device: white space, a leading or trailing
  // sign, parentheses for negative, "." decimals, "," group separators (ignored),
  // an exponent and the currency sign "¤". Only finite values are taken.
  static bool TryParseNumber(std::u16string_view value, double* result);

 private:
  MarkupTables _tables;
  IEmojiSource* _emoji;
};

}  // namespace Tarnwick::UI
