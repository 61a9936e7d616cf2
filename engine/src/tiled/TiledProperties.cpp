/*
 * Looks up custom properties by name and reads them with a caller's fallback. The getters go
 * through Find, some by way of FindTyped, and return the fallback both for a missing name and for
 * a type they don't accept, so a caller can't tell the two apart. The type tag is checked before
 * std::get, which would throw on the wrong alternative.
 */
#include "engine/tiled/TiledProperties.h"

namespace engine {

// The names match the type strings that ParseProperty accepts.
const char* TiledPropertyTypeName(TiledPropertyType type) {
  switch (type) {
    case TiledPropertyType::Bool:
      return "bool";
    case TiledPropertyType::Int:
      return "int";
    case TiledPropertyType::Float:
      return "float";
    case TiledPropertyType::String:
      return "string";
    case TiledPropertyType::Color:
      return "color";
    case TiledPropertyType::File:
      return "file";
    case TiledPropertyType::Object:
      return "object";
  }
  return "?";
}

// Linear scan; the first match wins. The pointer refers into items_, so don't keep it across a
// change to the list.
const TiledProperty* TiledProperties::Find(std::string_view name) const {
  for (const auto& p : items_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

const TiledProperty* TiledProperties::FindTyped(std::string_view name, TiledPropertyType type) const {
  const TiledProperty* p = Find(name);
  return p != nullptr && p->type == type ? p : nullptr;
}

bool TiledProperties::GetBool(std::string_view name, bool fallback) const {
  const TiledProperty* p = FindTyped(name, TiledPropertyType::Bool);
  return p != nullptr ? std::get<bool>(p->value) : fallback;
}

int TiledProperties::GetInt(std::string_view name, int fallback) const {
  const TiledProperty* p = FindTyped(name, TiledPropertyType::Int);
  return p != nullptr ? std::get<int>(p->value) : fallback;
}

// An Int is accepted too, so an int property of 2 reads as 2.0f; GetInt gives its fallback for a
// Float.
float TiledProperties::GetFloat(std::string_view name, float fallback) const {
  const TiledProperty* p = Find(name);
  if (p == nullptr) return fallback;
  if (p->type == TiledPropertyType::Float) return static_cast<float>(std::get<double>(p->value));
  if (p->type == TiledPropertyType::Int) return static_cast<float>(std::get<int>(p->value));
  return fallback;
}

std::string TiledProperties::GetString(std::string_view name, const std::string& fallback) const {
  const TiledProperty* p = Find(name);
  if (p == nullptr || (p->type != TiledPropertyType::String && p->type != TiledPropertyType::File)) {
    return fallback;
  }
  return std::get<std::string>(p->value);
}

Color32 TiledProperties::GetColor(std::string_view name, Color32 fallback) const {
  const TiledProperty* p = FindTyped(name, TiledPropertyType::Color);
  return p != nullptr ? std::get<Color32>(p->value) : fallback;
}

int TiledProperties::GetObjectId(std::string_view name, int fallback) const {
  const TiledProperty* p = FindTyped(name, TiledPropertyType::Object);
  return p != nullptr ? std::get<int>(p->value) : fallback;
}

}  // namespace engine
