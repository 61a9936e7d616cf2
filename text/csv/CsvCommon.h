#pragma once
#include <array>

namespace Tarnwick::Csv {

// The characters that mean something to the CSV layer. Line breaks are kept for
// completeness; splitting into lines is the line reader's job.
class CsvCommon {
 public:
  virtual ~CsvCommon() = default;

  char Delimiter() const { return SpecialChars[0]; }
  char Quote() const { return SpecialChars[1]; }

  // Comma, double quote, carriage return, line feed.
  const std::array<char, 4> SpecialChars;

 protected:
  CsvCommon() : SpecialChars{',', '"', '\r', '\n'} {}
};

}  // namespace Tarnwick::Csv
