/*
 * Turns a Tiled map into the JSON of an engine template, so that a .tmj level loads like any other
 * prefab. Install registers the loader; it reads the map, fetches the optional music events and
 * calls Build. Build makes a root with the manager components and one child per map layer: tile
 * layers become a renderer and a collider, other layers become groups of template instances. A
 * helper that fails fills the error text and returns false, which abandons the whole map.
 */
#include "gameplay/level/LevelMapBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/File.h"
#include "engine/JsonAsset.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/tiled/CollisionOutlines.h"
#include "engine/tiled/TiledMapLoader.h"

namespace {

using Json = nlohmann::json;

Json ColorJson(engine::Color32 c) {
  // Maps channels from 0..255 to 0..1, so 51 becomes 0.2.
  return Json::array({c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0});
}

// The engine layer a tile layer names: a layer name ("Ground") or a number.
int LayerOf(const engine::TiledLayer& layer, std::string& error) {
  const engine::TiledProperty* p = layer.properties.Find("layer");
  if (!p) return 0;
  // Stays -1 for a property that is neither a number nor a string, and so ends in the error below.
  int n = -1;
  if (p->type == engine::TiledPropertyType::Int)
    n = std::get<int>(p->value);
  else if (p->type == engine::TiledPropertyType::String)
    n = engine::LayerMask::NameToLayer(std::get<std::string>(p->value));
  if (n < 0 || n > 31) error = "tile layer '" + layer.name + "' names an unknown engine layer";
  return n;
}

Json Vec(engine::Vector2 v, float z = 0) {
  return Json::array({v.x, v.y, z});
}

bool TileLayerNode(const engine::TiledMap& map, const engine::TiledLayer& layer, int order, Json& node,
                   std::string& error) {
  int engineLayer = LayerOf(layer, error);
  // Success is judged by the text alone, so the error string must be empty when Build is called.
  if (!error.empty()) return false;
  // A hidden layer marked as collision stays active, because its collider must work; it gets no
  // renderer, so nothing is drawn.
  node = {{"name", layer.name},
          {"layer", engineLayer},
          {"active", layer.visible || layer.properties.GetBool("collision")}};
  float z = layer.properties.GetFloat("z", 0);
  // Pixel offsets become tile units, and y is negated because Tiled counts it downwards. With
  // 16-pixel tiles an offset of (32, 16) becomes (2, -1).
  node["position"] = Json::array({layer.offsetX / static_cast<float>(map.tileWidth),
                                  -layer.offsetY / static_cast<float>(map.tileHeight), z});
  Json components = Json::array();
  // One tileset image serves the whole layer: the first one its tiles use.
  const engine::TiledTileset* set = nullptr;
  // Tiles whose id matches no tileset are passed over. A layer where none matches gets no renderer
  // and is not an error.
  for (const engine::TileId& t : layer.tiles)
    if (!t.Empty() && (set = map.FindTileset(t.gid))) break;
  if (set && layer.visible) {
    if (set->image.empty()) {
      error = "tileset '" + set->name + "' has no single image";
      return false;
    }
    Json tiles = Json::array();
    // Empty cells are written too, so that a tile's index still gives its cell.
    for (const engine::TileId& t : layer.tiles) tiles.push_back(static_cast<int64_t>(t.Raw()));
    // Images are named relative to the map; the renderer wants a path under the assets.
    std::string folder = map.path.substr(0, map.path.find_last_of('/') + 1);
    auto file = engine::TiledMapLoader::ResolveInside(folder.empty() ? "." : folder, set->image);
    if (!file) {
      error = "tileset '" + set->name + "' names its image outside the map's folder";
      return false;
    }
    std::string image = *file;
    std::string root = engine::Resources::Root() + "/";
    // Cuts the root only when it is a prefix: with the root "data", "data/Tiles/a.png" becomes
    // "Tiles/a.png".
    if (image.rfind(root, 0) == 0) image = image.substr(root.size());
    components.push_back({{"type", "TileMapRenderer"},
                          {"image", image},
                          {"firstGid", set->firstGid},
                          {"columns", set->columns},
                          {"tileCount", set->tileCount},
                          {"tileWidth", set->tileWidth},
                          {"tileHeight", set->tileHeight},
                          {"imageWidth", set->imageWidth},
                          {"imageHeight", set->imageHeight},
                          {"margin", set->margin},
                          {"spacing", set->spacing},
                          {"width", layer.width},
                          {"height", layer.height},
                          {"tiles", tiles},
                          {"sortingOrder", order}});
  }
  if (layer.properties.GetBool("collision")) {
    Json loops = Json::array();
    for (const engine::OutlineLoop& loop : engine::CollisionOutlines::Build(map, layer)) {
      Json points = Json::array();
      for (engine::Vector2 p : loop.points) points.push_back({p.x, p.y});
      loops.push_back(points);
    }
    // A collision layer without solid outlines gets no collider.
    if (!loops.empty())
      components.push_back({{"type", "ChainCollider2D"}, {"friction", 0}, {"loops", loops}});
  }
  node["components"] = components;
  return true;
}

bool ObjectNode(const engine::TiledMap& map, const engine::TiledObject& object, Json& node,
                std::string& error) {
  engine::Vector2 centre = map.ObjectCenter(object);
  float z = object.properties.GetFloat("z", 0);
  std::string name = object.name.empty() ? object.type : object.name;
  // Handled before the template lookup, since a start point is just a tagged node and needs no
  // prefab.
  if (object.type == "PlayerStart") {
    node = {{"name", name}, {"tag", "PlayerStart"}, {"position", Vec(centre, z)}};
    return true;
  }
  if (object.type.empty()) {
    error = "object " + std::to_string(object.id) + " has no class";
    return false;
  }
  std::string templatePath = "Prefabs/" + object.type;
  // Loaded while the map is being built so that an unknown class fails the map here; the box check
  // below also reads its JSON.
  auto prefab = engine::Resources::Load<engine::Prefab>(templatePath);
  if (!prefab) {
    error = "object " + std::to_string(object.id) + ": no template '" + templatePath + "'";
    return false;
  }
  node = {{"template", templatePath}, {"name", name}, {"position", Vec(centre, z)}};
  float rotation = engine::TiledMap::ObjectRotation(object);
  if (rotation != 0) node["rotation"] = Json::array({0, 0, rotation});
  // "Component.field" properties override that field of the template's component.
  std::map<std::string, Json> overrides;
  for (const engine::TiledProperty& p : object.properties) {
    // Already used as the depth of the position above.
    if (p.name == "z") continue;
    size_t dot = p.name.find('.');
    // Splits at the first dot: "Mover.speed" sets speed on Mover. The names "speed", ".speed" and
    // "Mover." are refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 == p.name.size()) {
      error = "object " + std::to_string(object.id) + ": property '" + p.name + "' must be Component.field";
      return false;
    }
    // Properties with the same component name share one entry, so several fields end up in one
    // override.
    Json& c = overrides[p.name.substr(0, dot)];
    c["type"] = p.name.substr(0, dot);
    c[p.name.substr(dot + 1)] = LevelMapBuilder::PropertyJson(p);
  }
  // A sized rectangle sizes the template's box (a long kill floor, a tall finish).
  bool hasBox = false;
  // Looks only at the template's own components, not at those of its children.
  if (prefab->json().contains("components") && prefab->json()["components"].is_array())
    for (const Json& c : prefab->json()["components"]) hasBox |= c.value("type", "") == "BoxCollider2D";
  if (hasBox && object.shape == engine::TiledObjectShape::Rectangle && object.width > 0 &&
      object.height > 0) {
    engine::Vector2 size = map.ObjectSize(object);
    // Adds to an existing entry, so other box properties set on the object survive.
    Json& box = overrides["BoxCollider2D"];
    box["type"] = "BoxCollider2D";
    // An explicit "BoxCollider2D.size" property wins over the drawn rectangle. The absolute value
    // keeps the size positive whatever sign the conversion gives.
    if (!box.contains("size")) box["size"] = Json::array({std::fabs(size.x), std::fabs(size.y)});
  }
  if (!overrides.empty()) {
    Json components = Json::array();
    for (auto& [type, c] : overrides) components.push_back(c);
    node["components"] = components;
  }
  return true;
}

}  // namespace

nlohmann::json LevelMapBuilder::PropertyJson(const engine::TiledProperty& p) {
  using Json = nlohmann::json;
  switch (p.type) {
    case engine::TiledPropertyType::Bool:
      return std::get<bool>(p.value);
    case engine::TiledPropertyType::Int:
    case engine::TiledPropertyType::Object:
      // An object reference is passed on as the bare integer id.
      return std::get<int>(p.value);
    case engine::TiledPropertyType::Float:
      return std::get<double>(p.value);
    case engine::TiledPropertyType::Color:
      return ColorJson(std::get<engine::Color32>(p.value));
    default:
      break;
  }
  const std::string& s = std::get<std::string>(p.value);
  // Vectors, arrays and records are written as JSON text in a string property.
  if (!s.empty() && (s.front() == '[' || s.front() == '{')) {
    // Parsing without exceptions: text that only looks like JSON, such as "[tap", is discarded and
    // returned as the plain string.
    Json j = Json::parse(s, nullptr, false);
    if (!j.is_discarded()) return j;
  }
  return s;
}

std::string LevelMapBuilder::EventsPath(const std::string& mapPath) {
  return mapPath + ".events";
}

bool LevelMapBuilder::ReadEvents(const Json& sidecar, Json& eventsList, std::string& error) {
  eventsList = Json::array();
  // Null stands for a map without music events, which is valid and gives an empty list.
  if (sidecar.is_null()) return true;
  if (!sidecar.is_object() || !sidecar.contains("events") || !sidecar["events"].is_array()) {
    error = "the music events need an \"events\" array";
    return false;
  }
  for (const Json& e : sidecar["events"]) {
    // The order of the tests matters: on a const object, operator[] may only be used for a key
    // known to exist.
    if (!e.is_object() || !e.contains("position") || !e["position"].is_number() ||
        e["position"].get<double>() < 0) {
      error = "every music event needs a position of 0 or more samples";
      return false;
    }
    if (e.contains("actions") && !e["actions"].is_array()) {
      error = "a music event's actions must be an array";
      return false;
    }
    eventsList.push_back(e);
  }
  // Stable, so events at the same position keep their order in the file; positions 300, 100, 100
  // become 100, 100, 300.
  std::stable_sort(eventsList.begin(), eventsList.end(), [](const Json& a, const Json& b) {
    return a["position"].get<double>() < b["position"].get<double>();
  });
  return true;
}

bool LevelMapBuilder::Build(const engine::TiledMap& map, const Json& eventsSidecar, Json& out,
                            std::string& error) {
  // Layer offsets are divided by these sizes later.
  if (map.tileWidth <= 0 || map.tileHeight <= 0) {
    error = "the map has no tile size";
    return false;
  }
  Json root = {{"name", "TileMap"}, {"tag", "TileMap"}};
  Json manager = {{"type", "LevelManager"}, {"musicEvents", "."}, {"eventSystem", "."}};
  // Settings the map does not define are left out of the manager's JSON, not written as empty
  // values.
  for (const char* key : {"soundTrack"})
    if (map.properties.Has(key)) manager[key] = map.properties.GetString(key);
  for (const char* key : {"backgroundCameraColor", "StartColor", "EndColor"})
    if (map.properties.Has(key)) manager[key] = ColorJson(map.properties.GetColor(key));
  Json events;
  if (!ReadEvents(eventsSidecar, events, error)) return false;
  root["components"] =
      Json::array({manager, {{"type", "MusicEvents"}, {"eventsList", events}}, {{"type", "EventsSystem"}}});
  Json children = Json::array();
  int order = 0;
  for (const engine::TiledLayer& layer : map.layers) {
    Json node;
    if (layer.type == engine::TiledLayerType::Tile) {
      // Only tile layers advance the order: tile, object, tile gives 0 and 1. A hidden tile layer
      // uses up a number as well.
      if (!TileLayerNode(map, layer, order++, node, error)) return false;
      children.push_back(node);
      continue;
    }
    Json group = {{"name", layer.name}, {"active", layer.visible}};
    Json objects = Json::array();
    for (const engine::TiledObject& object : layer.objects) {
      // The node is reused between objects; ObjectNode assigns a whole new value before adding
      // optional keys, so one object's rotation or overrides do not leak into the next.
      if (!ObjectNode(map, object, node, error)) return false;
      objects.push_back(node);
    }
    group["children"] = objects;
    children.push_back(group);
  }
  root["children"] = children;
  // The output is written only on success; after a failure the caller's value is untouched.
  out = std::move(root);
  return true;
}

void LevelMapBuilder::Install() {
  static bool installed = false;
  // Both the load hook and LevelLoader call this, so repeated calls must do nothing.
  if (installed) return;
  installed = true;
  // Any load first puts the engine's own loaders in place; ours then takes over templates.
  engine::Resources::Load<engine::TextAsset>("");
  engine::Resources::RegisterLoader<engine::Prefab>(
      {".json", ".tmj"},
      [](const std::string& file, const std::string& path) -> std::shared_ptr<engine::Prefab> {
        // The length test comes first because size() - 4 is unsigned and would wrap for shorter
        // names. Files without the .tmj ending are read as ordinary prefab text.
        if (file.size() < 4 || file.compare(file.size() - 4, 4, ".tmj") != 0) {
          auto text = engine::File::ReadAllText(file);
          return text ? engine::Prefab::FromText(*text, file) : nullptr;
        }
        engine::TiledLoadResult loaded = engine::TiledMapLoader::Load(file);
        if (!loaded) {
          engine::Log::Error("[LevelMap] " + loaded.error);
          return nullptr;
        }
        // Stays null when there is no events file, which ReadEvents accepts.
        Json sidecar;
        if (auto events = engine::Resources::Load<engine::JsonAsset>(EventsPath(path)))
          sidecar = events->json;
        Json json;
        std::string error;
        if (!Build(*loaded.map, sidecar, json, error)) {
          engine::Log::Error("[LevelMap] " + file + ": " + error);
          // Callers see a broken map as a template that did not load; the reason is only in the
          // log.
          return nullptr;
        }
        return engine::Prefab::FromJson(json, file);
      });
}

void RegisterLevelMapBuilder() {
  // Registers the loader before the first scene loads, so that templates in that scene can already
  // be maps.
  engine::Application::AddLoadHook(engine::LoadHookTime::BeforeSceneLoad, [] { LevelMapBuilder::Install(); });
}
