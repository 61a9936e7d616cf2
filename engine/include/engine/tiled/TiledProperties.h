#pragma once
// Custom properties of a Tiled map, layer, tileset, tile or object, with their types
// kept so the level loader can tell a number from a string.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TiledPropertyType { Bool, Int, Float, String, Color, File, Object };

const char* TiledPropertyTypeName(TiledPropertyType type);

struct TiledProperty {
  std::string name;
  TiledPropertyType type = TiledPropertyType::String;
  // Bool: bool; Int and Object (an object id, 0 for none): int; Float: double;
  // String and File (a path as written, relative to the file that holds it): string;
  // Color: Color32 (an empty colour in Tiled, meaning "unset", reads as 0,0,0,0).
  std::variant<bool, int, double, std::string, Color32> value;
};

class TiledProperties {
 public:
  void Add(TiledProperty property) { items_.push_back(std::move(property)); }
  // The first property of that name, or null.
  const TiledProperty* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }

  // Typed reads. A missing property, or one of another type, gives the fallback:
  // test the type with Find when an authoring mistake must be reported.
  bool GetBool(std::string_view name, bool fallback = false) const;
  int GetInt(std::string_view name, int fallback = 0) const;
  // Int properties read as floats too (Tiled users type "2" as often as "2.0").
  float GetFloat(std::string_view name, float fallback = 0) const;
  // String and File properties.
  std::string GetString(std::string_view name, const std::string& fallback = {}) const;
  Color32 GetColor(std::string_view name, Color32 fallback = {}) const;
  int GetObjectId(std::string_view name, int fallback = 0) const;

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  const TiledProperty* FindTyped(std::string_view name, TiledPropertyType type) const;
  std::vector<TiledProperty> items_;
};

}  // namespace engine
