#pragma once
#include <optional>
#include <string>

namespace Tarnwick::Localization {

// Reads a CSV text asset by its resource path ("Localization/Localization" is
// <assets>/Localization/Localization.csv). The assets folder is the environment
// variable RR_ASSETS_DIR, else the build's assets folder. Empty when the file is
// missing. Stands in for the resource loader until it lands.
std::optional<std::string> LoadCsvTextAsset(const std::string& resourcePath);

}  // namespace Tarnwick::Localization
