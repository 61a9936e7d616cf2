#pragma once
#include <string>
#include <unordered_map>

#include "text/localization/LocalizedText.h"

namespace Tarnwick::Localization {

// Every key of the table with its texts.
class LocalizedDictionary : public std::unordered_map<std::string, LocalizedText> {};

}  // namespace Tarnwick::Localization
