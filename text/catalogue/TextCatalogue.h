#pragma once
#include <initializer_list>
#include <string>

#include "text/localization/FormatArg.h"

namespace Tarnwick::Localization {

// Looks up catalogue texts in the current language. A lookup that can't be served
// (no table, an unknown key, too few arguments for the text's placeholders) is
// logged with its key and shows the key itself, so a gap in the table is visible
// on screen instead of ending the game.
class TextCatalogue {
 public:
  static std::string Get(const char* key);
  static std::string Format(const char* key, std::initializer_list<FormatArg> args);
};

}  // namespace Tarnwick::Localization
