/*
 * Turns the parsed CSV rows into a lookup from key to language to text. The base constructor fills
 * Rows before CreateDictionary runs, and that method reads the header first because every later
 * row finds its languages by column number. The lookups then work on the finished maps and no
 * longer touch Rows.
 */
#include "text/localization/LocalizationDocument.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"

namespace Tarnwick::Localization {

using engine::Str;
using engine::SystemLanguage;

LocalizationDocument::LocalizationDocument(std::span<const uint8_t> bytes) : CsvDocument(bytes) {
  CreateDictionary();
}

LocalizationDocument::LocalizationDocument(std::string_view text) : CsvDocument(text) {
  CreateDictionary();
}

void LocalizationDocument::CreateDictionary() {
  _localizedDictionary.clear();
  _languageIndex.clear();
  Languages.clear();
  if (Rows.empty()) throw std::out_of_range("[Localization] The table has no header row");

  const Csv::Row& header = Rows[0];
  // Columns keep their position in the row as the index: a header "note,key,English,Russian" maps
  // 2 to English and 3 to Russian.
  for (size_t column = 2; column < header.size(); ++column) {
    SystemLanguage language = header[column].GetData<SystemLanguage>();
    _languageIndex.emplace(column, language);
    Languages.push_back(language);
  }

  for (size_t r = 1; r < Rows.size(); ++r) {
    const Csv::Row& row = Rows[r];
    if (row.size() < 2) {
      // An empty line reads as a row without cells, so it lands here too.
      throw std::out_of_range(Str("[Localization] Row ", r, " has no key (", row.size(), " cells)"));
    }
    const std::string& key = row[1].Data;
    // The entry exists before its texts are read, so a row holding just a comment and a key makes
    // ContainsKey true while TryGet returns null for every language.
    auto [entry, added] = _localizedDictionary.try_emplace(key);
    if (!added) throw std::invalid_argument(Str("[Localization] Duplicate key '", key, "' in row ", r));
    // A row may be shorter than the header. The languages it does not reach get no entry, unlike
    // an empty cell, which stores "".
    for (size_t column = 2; column < row.size(); ++column) {
      auto language = _languageIndex.find(column);
      if (language == _languageIndex.end()) {
        throw std::out_of_range(Str("[Localization] Row ", r, " ('", key, "') is longer than the header"));
      }
      // emplace does not overwrite, so a second cell for the same language in one row shows up as
      // a failed insert.
      if (!entry->second.emplace(language->second, row[column].Data).second) {
        throw std::invalid_argument(Str("[Localization] Language ",
                                        engine::SystemLanguageName(language->second),
                                        " is named twice in the header"));
      }
    }
  }
}

// The pointer leads into the document's own map, so it must not be kept longer than the document.
const std::string* LocalizationDocument::TryGet(const std::string& key, SystemLanguage language) const {
  auto entry = _localizedDictionary.find(key);
  if (entry == _localizedDictionary.end()) return nullptr;
  auto text = entry->second.find(language);
  if (text == entry->second.end()) return nullptr;
  return &text->second;
}

const std::string& LocalizationDocument::Get(const std::string& key, SystemLanguage language) const {
  const std::string* text = TryGet(key, language);
  if (text == nullptr) {
    throw std::out_of_range(
        Str("[Localization] No text for key '", key, "' in ", engine::SystemLanguageName(language)));
  }
  return *text;
}

// Looks at the header alone; a supported language can still lack a text for some key.
bool LocalizationDocument::ContainsLanguage(SystemLanguage language) const {
  return std::find(Languages.begin(), Languages.end(), language) != Languages.end();
}

bool LocalizationDocument::ContainsKey(const std::string& key) const {
  return _localizedDictionary.contains(key);
}

}  // namespace Tarnwick::Localization
