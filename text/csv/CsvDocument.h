#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "text/csv/Row.h"

namespace Tarnwick::Csv {

// All rows of a CSV buffer, the header included, read with empty lines as rows
// without columns. Only derived documents are made.
class CsvDocument {
 public:
  virtual ~CsvDocument() = default;

  std::vector<Row> Rows;

 protected:
  CsvDocument() = default;
  // Reads the whole buffer; a reading error reaches the caller.
  explicit CsvDocument(std::span<const uint8_t> bytes);
  explicit CsvDocument(std::string_view text);
};

}  // namespace Tarnwick::Csv
