/*
 * Holds the game's localization table and current language, both worked out on first use. Language
 * checks its candidates against the table, so asking for it may load the table as well.
 * SetLanguage stores an accepted choice in PlayerPrefs and announces a real change through
 * ChangeLanguage.
 */
#include "text/localization/LocalizedTexts.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "text/localization/TextAsset.h"

namespace Tarnwick::Localization {

using engine::SystemLanguage;

engine::Event<SystemLanguage> LocalizedTexts::ChangeLanguage{"LocalizedTexts.ChangeLanguage"};
// Unknown means not chosen yet, and makes Language work it out.
SystemLanguage LocalizedTexts::_language = SystemLanguage::Unknown;
std::unique_ptr<LocalizationDocument> LocalizedTexts::_document;

namespace {

constexpr const char* kTablePath = "Localization/Localization";

std::string LanguageName(SystemLanguage language) {
  const char* name = engine::SystemLanguageName(language);
  return (name != nullptr && *name != '\0') ? std::string(name) : std::to_string(static_cast<int>(language));
}

}  // namespace

// Only a successful build is kept; after a failure the next call loads and parses again. _document
// keeps ownership of the returned table.
LocalizationDocument* LocalizedTexts::Document() {
  if (_document) return _document.get();
  std::optional<std::string> text = LoadCsvTextAsset(kTablePath);
  if (!text) return nullptr;
  try {
    _document = std::make_unique<LocalizationDocument>(*text);
  } catch (const std::exception& e) {
    // A broken table must not take the game down; every lookup reports its key instead.
    engine::Log::Error(engine::Str("[Localization] Can't build the table \"", kTablePath, "\": ", e.what()));
    return nullptr;
  }
  return _document.get();
}

bool LocalizedTexts::ContainsLanguage(SystemLanguage language) {
  LocalizationDocument* document = Document();
  return document != nullptr && document->ContainsLanguage(language);
}

SystemLanguage LocalizedTexts::Language() {
  if (_language != SystemLanguage::Unknown) return _language;
  if (engine::PlayerPrefs::HasKey(kLanguagePreference)) {
    int code = engine::PlayerPrefs::GetInt(kLanguagePreference);
    // Checked before the cast, since the stored number may match no language.
    if (code >= 0 && code < engine::kSystemLanguageCount) {
      auto saved = static_cast<SystemLanguage>(code);
      // A saved language that the table lacks is passed over, and the preference is then
      // overwritten with the fallback below.
      if (ContainsLanguage(saved)) {
        _language = saved;
        return _language;
      }
    }
  }
  SystemLanguage device = engine::Platform::DeviceLanguage();
  // English is the last resort and is not looked up, so a language comes back even without a
  // table.
  SystemLanguage fallback = ContainsLanguage(device) ? device : SystemLanguage::English;
  engine::PlayerPrefs::SetInt(kLanguagePreference, static_cast<int>(fallback));
  _language = fallback;
  return _language;
}

void LocalizedTexts::SetLanguage(SystemLanguage value) {
  // Without a table no language is supported, so every change is refused here.
  if (!ContainsLanguage(value)) {
    engine::Log::Warning("[Localization] " + LanguageName(value) + " is unsupported language");
    return;
  }
  engine::PlayerPrefs::SetInt(kLanguagePreference, static_cast<int>(value));
  if (value != _language) {
    // Must be set before the event is raised: the generic localizer ignores the event's argument
    // and reads Language again, so it would otherwise write the old language's text.
    _language = value;
    ChangeLanguage.Raise(value);
  }
}

}  // namespace Tarnwick::Localization
