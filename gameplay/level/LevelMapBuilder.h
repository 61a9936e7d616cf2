#pragma once
// Turns a level map (Tiled JSON) into the level template: the root tagged "TileMap" with
// the level's components from the map properties, one child per tile layer (drawing and
// merged collision outlines on the layer the tile layer names), the object layers as
// copies of "Prefabs/<Class>" with their properties as field overrides, and the music
// events read from the map's sidecar.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/tiled/TiledMap.h"

class LevelMapBuilder {
 public:
  // The template, or false with a message in error. eventsSidecar is the sidecar's parsed
  // JSON, or null when the level has none.
  static bool Build(const engine::TiledMap& map, const nlohmann::json& eventsSidecar, nlohmann::json& out,
                    std::string& error);
  // The sidecar's events as the entries of MusicEvents.eventsList, ordered by position.
  static bool ReadEvents(const nlohmann::json& sidecar, nlohmann::json& eventsList, std::string& error);
  // The sidecar's resource path for a map at mapPath ("Levels/Hell/1" -> "Levels/Hell/1.events").
  static std::string EventsPath(const std::string& mapPath);

  // A map property's value as a template field takes it: colours as RGBA arrays, vectors
  // and arrays written as JSON text in a string property as JSON.
  static nlohmann::json PropertyJson(const engine::TiledProperty& p);

  // Makes Resources::Load<Prefab> read ".tmj" maps as well as ".json" templates.
  static void Install();
};
