#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text/localization/FormatArg.h"

namespace Tarnwick::Localization {

// Fills "{index[,alignment][:format]}" placeholders; "{{" and "}}" are literal
// braces. Empty when the format is malformed or names an argument that is not
// given, so the caller decides what to show.
std::optional<std::string> CompositeFormat(std::string_view format, std::span<const FormatArg> args);

}  // namespace Tarnwick::Localization
