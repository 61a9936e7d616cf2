#pragma once
// A sprite collection: one PNG atlas and a JSON of sprite definitions, loaded by resource
// path ("Sprites/UI" is assets/Sprites/UI.json). Sprites are found by name or id (their
// index in the file). The JSON:
//   { "texture": "UI.png",            // beside the JSON; default: same name with .png
//     "pixelsPerUnit": 100,           // default 100
//     "filter": "bilinear",           // or "point"
//     "sprites": [ { "name": "Button", "rect": [x, y, w, h],   // pixels, origin top left
//                    "pivot": [0.5, 0.5],                       // from the lower left
//                    "border": [left, bottom, right, top] } ] } // pixels, for slicing
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SpriteDefinition {
  std::string name;
  Rect rect;  // texture pixels, (0, 0) at the lower left
  Vector2 pivot{0.5f, 0.5f};
  SpriteBorder border;
  Rect uv;  // the same region in texture coordinates
  Vector2 size() const { return {rect.width, rect.height}; }
};

class SpriteCollection {
 public:
  // Registers the loader with Resources (the render system does this once).
  static void RegisterLoader();
  // Null, with an error naming the file, when the JSON or its PNG is missing or bad.
  static std::shared_ptr<SpriteCollection> LoadFile(const std::string& jsonFile,
                                                    const std::string& resourcePath);
  // Builds a collection from parsed JSON and its atlas; null and the reason in error when
  // a definition does not fit.
  static std::shared_ptr<SpriteCollection> FromJson(const nlohmann::json& json,
                                                    std::shared_ptr<gfx::Texture> texture,
                                                    const std::string& name, std::string& error);

  const std::string& name() const { return name_; }
  const std::shared_ptr<gfx::Texture>& texture() const { return texture_; }
  // The unlit, alpha-blended material every sprite of the collection draws with.
  const std::shared_ptr<gfx::Material>& material() const { return material_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  int count() const { return static_cast<int>(definitions_.size()); }

  // The id of the named sprite; a name the collection lacks logs an error and gives 0.
  int GetSpriteIdByName(const std::string& spriteName) const;
  // The id, or -1 without a message: for callers that only ask whether a sprite exists.
  int FindSpriteId(const std::string& spriteName) const;
  // Null for an id out of range.
  const SpriteDefinition* definition(int id) const;
  // The definition's local box at scale 1 (world units, pivot at the origin).
  Bounds GetBounds(int id) const;
  // An engine sprite for a definition (cached), sharing the collection's material.
  std::shared_ptr<Sprite> GetSprite(int id) const;

 private:
  std::string name_;
  std::shared_ptr<gfx::Texture> texture_;
  std::shared_ptr<gfx::Material> material_;
  float pixelsPerUnit_ = 100;
  std::vector<SpriteDefinition> definitions_;
  std::map<std::string, int> ids_;
  mutable std::map<int, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
