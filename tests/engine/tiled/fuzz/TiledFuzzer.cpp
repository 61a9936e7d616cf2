// Feeds arbitrary bytes to the map parser and, when a map comes out, builds its
// collision outlines and object positions. Input: map text, optionally followed by
// "\n--tileset--\n" and the text every external tileset reads as. Seed it with the
// maps in ../corpus (one with its tileset after the split).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/tiled/CollisionOutlines.h"
#include "engine/tiled/TiledMapLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kSplit = "\n--tileset--\n";
  std::string_view mapText = input;
  std::string tileset;
  if (size_t at = input.find(kSplit); at != std::string_view::npos) {
    mapText = input.substr(0, at);
    tileset = std::string(input.substr(at + kSplit.size()));
  }
  engine::TiledLoadResult result = engine::TiledMapLoader::Parse(
      mapText, "fuzz/map.tmj", [&](const std::string&) -> std::optional<std::string> { return tileset; });
  if (!result) return 0;
  const engine::TiledMap& map = *result.map;
  for (const auto& layer : map.layers) {
    if (layer.type == engine::TiledLayerType::Tile) {
      (void)engine::CollisionOutlines::Build(map, layer);
    }
    for (const auto& object : layer.objects) {
      (void)map.ObjectCenter(object);
      (void)map.FindTile(object.tile);
    }
  }
  return 0;
}
