#pragma once
// Small readers shared by the map and tileset parsers.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "JsonNode.h"
#include "engine/Math.h"
#include "engine/tiled/TiledProperties.h"

namespace engine::tiled_detail {

// The "properties" member of owner, when there is one.
TiledProperties ParseProperties(const JsonNode& owner);
// "#AARRGGBB", "#RRGGBB" or "" (Tiled's unset colour, read as 0,0,0,0).
std::optional<Color32> ParseColor(std::string_view text);
// Standard base64 with padding; whitespace is skipped. nullopt on any other byte.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

}  // namespace engine::tiled_detail
