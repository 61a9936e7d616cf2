/*
 * Builds the path of a CSV asset and reads it whole; the environment is looked up on every call,
 * and an empty variable counts as unset.
 */
#include "text/localization/TextAsset.h"

#include <cstdlib>

#include "engine/File.h"

namespace Tarnwick::Localization {

std::optional<std::string> LoadCsvTextAsset(const std::string& resourcePath) {
  std::string root;
  if (const char* env = std::getenv("RR_ASSETS_DIR"); env != nullptr && *env != '\0') {
    root = env;
  } else {
#ifdef RR_ASSETS_DIR
    root = RR_ASSETS_DIR;
#else
    root = "assets";
#endif
  }
  return engine::File::ReadAllText(root + "/" + resourcePath + ".csv");
}

}  // namespace Tarnwick::Localization
