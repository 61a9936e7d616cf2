#pragma once
#include <string>
#include <unordered_map>

#include "engine/Platform.h"

namespace Tarnwick::Localization {

// One key's texts, by language.
class LocalizedText : public std::unordered_map<engine::SystemLanguage, std::string> {};

}  // namespace Tarnwick::Localization
