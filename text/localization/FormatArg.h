#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Tarnwick::Localization {

// One argument of a composite format ("{0}"): a number, a bool or a text.
// Numbers are written the invariant way ("1.5", never "1,5").
class FormatArg {
 public:
  template <typename T>
  requires std::signed_integral<T> &&(!std::same_as<T, bool>)&&(!std::same_as<T, char>)FormatArg(T value)
      : _value(static_cast<int64_t>(value)) {}
  template <typename T>
  requires std::unsigned_integral<T> &&(!std::same_as<T, bool>)FormatArg(T value)
      : _value(static_cast<uint64_t>(value)) {}
  template <std::floating_point T>
  FormatArg(T value) : _value(static_cast<double>(value)) {}
  FormatArg(bool value) : _value(value) {}
  FormatArg(char value) : _value(std::string(1, value)) {}
  FormatArg(const char* value) : _value(std::string(value ? value : "")) {}
  FormatArg(std::string_view value) : _value(std::string(value)) {}
  FormatArg(const std::string& value) : _value(value) {}

  // The value as text; format is the part after ":" in "{0:N0}" (D, F and N with
  // an optional precision for numbers; anything else writes the plain value).
  std::string ToString(std::string_view format = {}) const;

 private:
  std::variant<int64_t, uint64_t, double, bool, std::string> _value;
};

}  // namespace Tarnwick::Localization
