#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Platform.h"
#include "text/csv/CsvDocument.h"
#include "text/localization/LocalizedDictionary.h"

namespace Tarnwick::Localization {

// The localization table. Row 0 is the header: from its third cell on, each cell
// names a language. Every further row is one text: cell 0 is free for a comment,
// cell 1 is the key, then the texts in the header's languages.
//
// A malformed table (no rows, a row with fewer than two cells, an empty line, a
// duplicate key, a row longer than the header, a header cell that is no language,
// a language named twice) throws from the constructor: std::out_of_range for a
// missing cell or column, std::invalid_argument for the rest.
class LocalizationDocument : public Csv::CsvDocument {
 public:
  explicit LocalizationDocument(std::span<const uint8_t> bytes);
  explicit LocalizationDocument(std::string_view text);

  // The table's indexer: the key's text in that language ("" when the cell is
  // empty). Throws std::out_of_range for an unknown key or a language the key's row
  // has no cell for.
  const std::string& Get(const std::string& key, engine::SystemLanguage language) const;
  // The same lookup without throwing; null where Get would throw.
  const std::string* TryGet(const std::string& key, engine::SystemLanguage language) const;

  bool ContainsLanguage(engine::SystemLanguage language) const;
  bool ContainsKey(const std::string& key) const;

  // The header's languages, in column order.
  std::vector<engine::SystemLanguage> Languages;

 private:
  void CreateDictionary();

  LocalizedDictionary _localizedDictionary;
  std::unordered_map<size_t, engine::SystemLanguage> _languageIndex;
};

}  // namespace Tarnwick::Localization
