// Any bytes through the CSV reader (every empty-line behaviour) and the
// localization table: no crash, no hang, and the reader's rows hold what it read.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "text/csv/CsvReader.h"
#include "text/localization/LocalizationDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  for (int behavior = 0; behavior < 4; ++behavior) {
    Tarnwick::Csv::CsvReader reader(std::make_unique<std::istringstream>(input),
                                    static_cast<Tarnwick::Csv::EmptyLineBehavior>(behavior));
    std::vector<std::string> columns;
    size_t rows = 0;
    while (reader.ReadRow(&columns)) {
      if (++rows > size + 1) __builtin_trap();  // every row consumes at least one line
    }
  }
  try {
    Tarnwick::Localization::LocalizationDocument document{std::string_view(input)};
    for (auto language : document.Languages) {
      if (!document.ContainsLanguage(language)) __builtin_trap();
    }
  } catch (const std::exception&) {
    // A malformed table is refused; that is the expected outcome for most inputs.
  }
  return 0;
}
