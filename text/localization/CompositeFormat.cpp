/*
 * Expands numbered placeholders in a format string. CompositeFormat scans the text once, parses
 * each placeholder's index, width and format, and has FormatArg::ToString write the value, which
 * is then padded. Numbers try FormatNumber first and fall back to their plain form when it refuses
 * the format. A malformed placeholder ends the whole call with nullopt, so no partly filled text
 * gets out.
 */
#include "text/localization/CompositeFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Tarnwick::Localization {
namespace {

// Index, alignment and precision above these are nonsense in a game text.
constexpr int kMaxIndex = 1000;
constexpr int kMaxWidth = 1000;

// Reads digits from s[i] on and leaves i after the last one taken; fails when there is no digit.
// Checking the limit after each digit also keeps out from overflowing, however long the digit run
// is.
bool ReadNumber(std::string_view s, size_t& i, int limit, int& out) {
  size_t start = i;
  out = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    out = out * 10 + (s[i] - '0');
    if (out > limit) return false;
    ++i;
  }
  return i > start;
}

void SkipSpaces(std::string_view s, size_t& i) {
  while (i < s.size() && s[i] == ' ') ++i;
}

std::string GroupThousands(const std::string& digits) {
  std::string out;
  size_t lead = digits.size() % 3;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (i - lead) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

// Invariant-culture number formats D, F and N; false for any other format.
bool FormatNumber(double value, bool integral, std::string_view format, std::string& out) {
  if (format.empty()) return false;
  // Clearing bit 0x20 turns an ASCII lower-case letter into its capital, so "n0" works like "N0".
  char kind = static_cast<char>(format[0] & ~0x20);  // upper case
  int precision = -1;
  if (format.size() > 1) {
    size_t i = 1;
    // The digits must reach the end of the format: "F2" passes, "F2x" is refused and the caller
    // writes the plain value.
    if (!ReadNumber(format, i, 99, precision) || i != format.size()) return false;
  }
  if (kind == 'D') {
    if (!integral) return false;
    std::string digits = std::to_string(static_cast<long long>(std::fabs(value)));
    // Precision is a minimum digit count, and the sign is added afterwards without being counted:
    // -7 with D3 gives "-007".
    if (precision > 0 && static_cast<int>(digits.size()) < precision) {
      digits.insert(0, precision - digits.size(), '0');
    }
    out = (value < 0 ? "-" : "") + digits;
    return true;
  }
  if (kind != 'F' && kind != 'N') return false;
  // Without a precision, whole numbers get no decimals and doubles get two: 3 with F gives "3",
  // 3.0 gives "3.00".
  if (precision < 0) precision = integral ? 0 : 2;
  // Large enough for the longest finite value: 309 digits before the point, the point and at most
  // 99 after it make 409 characters.
  char buffer[512];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, precision);
  if (result.ec != std::errc()) return false;
  std::string text(buffer, result.ptr);
  if (kind == 'N') {
    size_t dot = text.find('.');
    text = GroupThousands(text.substr(0, dot)) + (dot == std::string::npos ? "" : text.substr(dot));
  }
  out = (std::signbit(value) && value != 0 ? "-" : "") + text;
  return true;
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
  std::string out;
  if (const auto* i = std::get_if<int64_t>(&_value)) {
    if (FormatNumber(static_cast<double>(*i), true, format, out)) return out;
    return std::to_string(*i);
  }
  if (const auto* u = std::get_if<uint64_t>(&_value)) {
    if (FormatNumber(static_cast<double>(*u), true, format, out)) return out;
    return std::to_string(*u);
  }
  if (const auto* d = std::get_if<double>(&_value)) {
    if (FormatNumber(*d, false, format, out)) return out;
    if (std::isnan(*d)) return "NaN";
    if (std::isinf(*d)) return *d > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // With no precision given, to_chars writes the shortest digits that read back as the same
    // double, so 0.1 stays "0.1".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, *d);
    return std::string(buffer, result.ptr);
  }
  if (const auto* b = std::get_if<bool>(&_value)) return *b ? "True" : "False";
  return std::get<std::string>(_value);
}

std::optional<std::string> CompositeFormat(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  for (size_t i = 0; i < format.size(); ++i) {
    char ch = format[i];
    if (ch == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out.push_back('}');
        ++i;
        continue;
      }
      return std::nullopt;
    }
    if (ch != '{') {
      out.push_back(ch);
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out.push_back('{');
      ++i;
      continue;
    }
    // p runs ahead through the placeholder while i stays on its opening brace; i jumps to the
    // closing brace only once the value has been written.
    size_t p = i + 1;
    int index = 0;
    if (!ReadNumber(format, p, kMaxIndex, index)) return std::nullopt;
    SkipSpaces(format, p);
    int width = 0;
    bool left = false;
    if (p < format.size() && format[p] == ',') {
      ++p;
      SkipSpaces(format, p);
      if (p < format.size() && format[p] == '-') {
        left = true;
        ++p;
      }
      if (!ReadNumber(format, p, kMaxWidth, width)) return std::nullopt;
      SkipSpaces(format, p);
    }
    std::string_view spec;
    if (p < format.size() && format[p] == ':') {
      // The format part ends at the first closing brace, so it cannot contain one itself.
      size_t close = format.find('}', p);
      if (close == std::string_view::npos) return std::nullopt;
      spec = format.substr(p + 1, close - p - 1);
      p = close;
    }
    if (p >= format.size() || format[p] != '}') return std::nullopt;
    if (index >= static_cast<int>(args.size())) return std::nullopt;
    std::string value = args[index].ToString(spec);
    // Width is a minimum, so a longer value is never cut. For 2.5, "{0,6:F1}" puts three spaces
    // before "2.5" and "{0,-6:F1}" puts them after it.
    if (static_cast<int>(value.size()) < width) {
      std::string pad(width - value.size(), ' ');
      value = left ? value + pad : pad + value;
    }
    out += value;
    i = p;
  }
  return out;
}

}  // namespace Tarnwick::Localization
