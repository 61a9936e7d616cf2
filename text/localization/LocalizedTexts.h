#pragma once
#include <memory>

#include "engine/Event.h"
#include "engine/Platform.h"
#include "text/localization/LocalizationDocument.h"

namespace Tarnwick::Localization {

// The current language, its saved preference and the table it reads from.
class LocalizedTexts {
 public:
  // Raised with the new language when the language really changes.
  static engine::Event<engine::SystemLanguage> ChangeLanguage;

  // The table "Localization/Localization", loaded on first use. Null while the
  // asset is missing or does not build (the build error is logged); nothing is
  // cached then, so the next use tries again.
  static LocalizationDocument* Document();

  // The current language: the saved one if the table has it, else the device's if
  // the table has it, else English (saved as the choice).
  static engine::SystemLanguage Language();
  // Saves a language the table has and raises ChangeLanguage when it differs from
  // the current one; any other language is refused with a warning.
  static void SetLanguage(engine::SystemLanguage value);

  // False also when the table asset is missing.
  static bool ContainsLanguage(engine::SystemLanguage language);

  static constexpr const char* kLanguagePreference = "Localization_language_index";

 private:
  static engine::SystemLanguage _language;
  static std::unique_ptr<LocalizationDocument> _document;
};

}  // namespace Tarnwick::Localization
