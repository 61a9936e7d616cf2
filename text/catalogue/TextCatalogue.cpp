/*
 * Fetches a text for a key in the current language, and formats it on request. Both public methods
 * go through Lookup, which does the logging for a missing table or key and signals either with
 * null, so they only have to choose the fallback.
 */
#include "text/catalogue/TextCatalogue.h"

#include <optional>
#include <span>

#include "engine/Log.h"
#include "text/localization/CompositeFormat.h"
#include "text/localization/LocalizedTexts.h"

namespace Tarnwick::Localization {
namespace {

// The text, or empty after logging why there is none.
const std::string* Lookup(const char* key) {
  // The table first, so reading the language finds it loaded.
  LocalizationDocument* document = LocalizedTexts::Document();
  if (document == nullptr) {
    engine::Log::Error(engine::Str("[Texts] No localization table for key: ", key));
    return nullptr;
  }
  engine::SystemLanguage language = LocalizedTexts::Language();
  const std::string* text = document->TryGet(key, language);
  if (text == nullptr) {
    engine::Log::Error(
        engine::Str("[Texts] Key not found: ", key, " (", engine::SystemLanguageName(language), ")"));
  }
  return text;
}

}  // namespace

// Returns a copy, so the result doesn't depend on the table's storage. The key mustn't be null,
// since the fallback builds a string from it.
std::string TextCatalogue::Get(const char* key) {
  const std::string* text = Lookup(key);
  return text != nullptr ? *text : std::string(key);
}

std::string TextCatalogue::Format(const char* key, std::initializer_list<FormatArg> args) {
  const std::string* text = Lookup(key);
  if (text == nullptr) return key;
  // The span only points at the caller's argument list, which lives until the call to Format is
  // over.
  std::optional<std::string> formatted =
      CompositeFormat(*text, std::span<const FormatArg>(args.begin(), args.size()));
  // A failed format gives up the whole text, so a half-filled sentence is never returned.
  if (!formatted) {
    engine::Log::Error(engine::Str("[Texts] Too few format arguments or a bad placeholder for key: ", key));
    return key;
  }
  return *formatted;
}

}  // namespace Tarnwick::Localization
