// The value readers of the mark-up: colours and sizes.
#include <charconv>
#include <cmath>
#include <string>
#include <unordered_map>

#include "text/markup/MarkupParser.h"

namespace Tarnwick::UI {
namespace {

// The value 0 to 15, or -1 for anything else, which ValidHexcode relies on to refuse a character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Names are matched exactly, in lower case only; they are consulted after the configured colours
// and hex digits.
const std::unordered_map<std::string, engine::Color>& ColorNames() {
  static const std::unordered_map<std::string, engine::Color> names = {
      {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},          {"yellow", {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
      {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"black", {0, 0, 0, 1}},         {"clear", {0, 0, 0, 0}},
      {"white", {1, 1, 1, 1}},
  };
  return names;
}

// Covers the space and the range from tab to carriage return; a no-break space does not count.
bool IsWhite(char16_t c) {
  return c == u' ' || (c >= 0x09 && c <= 0x0D);
}

}  // namespace

bool MarkupParser::ValidHexcode(std::string_view hex) {
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
  for (char c : hex) {
    if (HexDigit(c) < 0) return false;
  }
  return true;
}

// Does not refuse bad input: a wrong digit counts as 0 and any other length gives opaque black.
engine::Color32 MarkupParser::HexToColor(std::string_view hex) {
  auto digit = [&](size_t i) { return static_cast<uint8_t>(std::max(0, HexDigit(hex[i]))); };
  auto pair = [&](size_t i) { return static_cast<uint8_t>(digit(i) * 16 + digit(i + 1)); };
  // Multiplying by 17 repeats the digit, as 0xF becomes 0xFF: "f80" gives 255, 136, 0 and full
  // alpha.
  auto doubled = [&](size_t i) { return static_cast<uint8_t>(digit(i) * 17); };
  switch (hex.size()) {
    case 8:
      return {pair(0), pair(2), pair(4), pair(6)};
    case 6:
      return {pair(0), pair(2), pair(4), 255};
    case 4:
      return {doubled(0), doubled(1), doubled(2), doubled(3)};
    case 3:
      return {doubled(0), doubled(1), doubled(2), 255};
    default:
      return {0, 0, 0, 255};
  }
}

// A configured colour is returned as the shared record itself, so changing the result changes the
// configuration. Hex comes before the names, so a word such as "fade" reads as four digits. The
// result is never null.
std::shared_ptr<ColorData> MarkupParser::GetColor(const std::string& newColor,
                                                  const engine::Color& baseColor) const {
  for (const auto& color : _tables.Colors) {
    if (color && color->Name == newColor) return color;
  }
  auto color = std::make_shared<ColorData>();
  if (ValidHexcode(newColor)) {
    color->Color = static_cast<engine::Color>(HexToColor(newColor));
  } else if (auto named = ColorNames().find(newColor); named != ColorNames().end()) {
    color->Color = named->second;
  } else {
    color->Color = baseColor;
  }
  return color;
}

// Reads the parts in order, leading symbols, digits, fraction, exponent, trailing symbols, and
// succeeds only if nothing is left over. The result is written on success alone, so the caller's
// value survives a failure.
bool MarkupParser::TryParseNumber(std::u16string_view value, double* result) {
  size_t i = 0;
  size_t end = value.size();
  while (i < end && IsWhite(value[i])) ++i;
  while (end > i && IsWhite(value[end - 1])) --end;

  bool negative = false, sign = false, openParen = false, closeParen = false, currency = false;
  // Leading symbols: a sign or "(", and the currency sign, in either order.
  for (bool more = true; more && i < end;) {
    char16_t c = value[i];
    // One sign in all, and none together with parentheses: "5-" is -5, but "-5-" and "(-5)" are
    // refused.
    if ((c == u'+' || c == u'-') && !sign && !openParen) {
      sign = true, negative = c == u'-', ++i;
    } else if (c == u'(' && !sign && !openParen) {
      openParen = true, negative = true, ++i;
    } else if (c == u'\u00A4' && !currency) {
      currency = true, ++i;
    } else {
      more = false;
    }
  }

  // Collects only what from_chars can read: group separators are left out and the sign is kept
  // apart, so "-1,234.5" is collected as "1234.5".
  std::string number;
  bool digits = false;
  while (i < end && ((value[i] >= u'0' && value[i] <= u'9') || (value[i] == u',' && digits))) {
    if (value[i] != u',') number.push_back(static_cast<char>(value[i])), digits = true;
    ++i;
  }
  if (i < end && value[i] == u'.') {
    number.push_back('.');
    ++i;
    while (i < end && value[i] >= u'0' && value[i] <= u'9')
      number.push_back(static_cast<char>(value[i++])), digits = true;
  }
  if (!digits) return false;
  if (i < end && (value[i] == u'e' || value[i] == u'E')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < end && (value[j] == u'+' || value[j] == u'-')) exponent.push_back(static_cast<char>(value[j++]));
    size_t firstDigit = j;
    while (j < end && value[j] >= u'0' && value[j] <= u'9') exponent.push_back(static_cast<char>(value[j++]));
    // An "e" without digits is not consumed, so "2e" fails the check for leftovers below.
    if (j > firstDigit) {
      number += exponent;
      i = j;
    }
  }

  // Trailing symbols: a sign or ")", and the currency sign.
  for (bool more = true; more && i < end;) {
    char16_t c = value[i];
    if ((c == u'+' || c == u'-') && !sign && !openParen) {
      sign = true, negative = c == u'-', ++i;
    } else if (c == u')' && openParen && !closeParen) {
      closeParen = true, ++i;
    } else if (c == u'\u00A4' && !currency) {
      currency = true, ++i;
    } else {
      more = false;
    }
  }
  // Catches stray characters and an unclosed "(".
  if (i != end || openParen != closeParen) return false;

  double parsed = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), parsed);
  // Overflow is refused here: "1e999" comes back as out of range.
  if (ec != std::errc() || ptr != number.data() + number.size() || !std::isfinite(parsed)) return false;
  *result = negative ? -parsed : parsed;
  return true;
}

}  // namespace Tarnwick::UI
