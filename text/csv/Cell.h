#pragma once
#include <charconv>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/Platform.h"

namespace Tarnwick::Csv {

// Conversion of a cell's text to T. Specialise for a type to give it a conversion;
// a type without one reads as its default value.
template <typename T>
struct CellConverter;

template <>
struct CellConverter<std::string> {
  static std::string FromText(const std::string& text) { return text; }
};

// Language columns are headed by the enumeration's value names, compared exactly.
template <>
struct CellConverter<engine::SystemLanguage> {
  static engine::SystemLanguage FromText(const std::string& text) {
    engine::SystemLanguage language = engine::SystemLanguage::Unknown;
    if (!engine::ParseSystemLanguage(text, language)) {
      throw std::invalid_argument("'" + text + "' is not a valid value for SystemLanguage");
    }
    return language;
  }
};

template <typename T>
requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)struct CellConverter<T> {
  static T FromText(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
      throw std::invalid_argument("'" + text + "' is not a valid number");
    }
    return value;
  }
};

template <typename T>
concept HasCellConverter = requires(const std::string& s) {
  { CellConverter<T>::FromText(s) } -> std::convertible_to<T>;
};

// One column of a row: its text exactly as parsed, never trimmed.
class Cell {
 public:
  Cell() = default;
  explicit Cell(std::string data) : Data(std::move(data)) {}

  const std::string& ToString() const { return Data; }

  // The text converted to T; a rejected text raises the conversion's error.
  template <typename T>
  T GetData() const {
    if constexpr (HasCellConverter<T>) {
      return CellConverter<T>::FromText(Data);
    } else {
      return T{};
    }
  }

  std::string Data;
};

}  // namespace Tarnwick::Csv
