#include "text/csv/CsvDocument.h"

#include <sstream>

#include "text/csv/CsvReader.h"

namespace Tarnwick::Csv {

CsvDocument::CsvDocument(std::span<const uint8_t> bytes)
    : CsvDocument(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) {}

CsvDocument::CsvDocument(std::string_view text) {
  // The reader owns the stream and closes it on every path, errors included.
  CsvReader reader(std::make_unique<std::istringstream>(std::string(text)), EmptyLineBehavior::NoColumns);
  std::vector<std::string> columns;
  while (reader.ReadRow(&columns)) Rows.emplace_back(columns);
}

}  // namespace Tarnwick::Csv
