#pragma once
// A JSON file loaded by resource path (Resources::Load<JsonAsset>("Config/ScoreConfig")).
// Kept apart from Resources.h so only the code that reads JSON pays for its header.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Resources.h"

namespace engine {

struct JsonAsset {
  nlohmann::json json;
  std::string file;  // the file it came from, for messages
};

}  // namespace engine
