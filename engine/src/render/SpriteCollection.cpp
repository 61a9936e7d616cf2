/*
 * Loads a sprite atlas, described by a JSON file with a PNG beside it, into a list of definitions,
 * a name index and one material. LoadFile reads and parses the files, then FromJson checks the
 * contents and builds the collection; a failure in either gives null. A sprite's id is its
 * position in definitions_, which ids_ maps names to. GetSprite makes Sprite objects on demand and
 * keeps them for later callers.
 */
#include "engine/render/SpriteCollection.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/File.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/gfx/Shader.h"

namespace engine {
namespace {

using nlohmann::json;

bool ReadNumbers(const json& j, float* out, size_t count) {
  // The length must match exactly. Elements are written as they are read, so after a false result
  // out may be partly filled and must not be used.
  if (!j.is_array() || j.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

// The atlas must sit beside the JSON: a name that reaches elsewhere is refused.
bool PlainFileName(const std::string& name) {
  // Both kinds of slash are refused whatever the platform; the two dot names need their own test
  // because they name directories without a slash.
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name != "." && name != "..";
}

}  // namespace

void SpriteCollection::RegisterLoader() {
  // The file is what gets opened; the resource path becomes the collection's name, which appears
  // in later log messages.
  Resources::RegisterLoader<SpriteCollection>({".json"},
                                              [](const std::string& file, const std::string& path) {
                                                return SpriteCollection::LoadFile(file, path);
                                              });
}

std::shared_ptr<SpriteCollection> SpriteCollection::LoadFile(const std::string& jsonFile,
                                                             const std::string& resourcePath) {
  auto text = File::ReadAllText(jsonFile);
  if (!text) {
    Log::Error(Str("[SpriteCollection] ", jsonFile, ": can't read the file"));
    return nullptr;
  }
  json j;
  // The parser throws on malformed text; the exception is turned into a log line and a null result
  // here.
  try {
    j = json::parse(*text);
  } catch (const std::exception& e) {
    Log::Error(Str("[SpriteCollection] ", jsonFile, ": not valid JSON: ", e.what()));
    return nullptr;
  }
  if (!j.is_object()) {
    Log::Error(Str("[SpriteCollection] ", jsonFile, ": expected an object"));
    return nullptr;
  }
  std::filesystem::path jsonPath(jsonFile);
  // Without a "texture" entry the atlas shares the collection's stem: ui.json goes with ui.png.
  std::string textureName = jsonPath.stem().string() + ".png";
  if (j.contains("texture")) {
    if (!j["texture"].is_string() || !PlainFileName(j["texture"].get<std::string>())) {
      Log::Error(
          Str("[SpriteCollection] ", jsonFile, ": \"texture\" must name a PNG file beside the collection"));
      return nullptr;
    }
    textureName = j["texture"].get<std::string>();
  }
  std::string pngFile = (jsonPath.parent_path() / textureName).string();
  auto texture = gfx::Texture::LoadPNG(pngFile);
  if (!texture) {
    Log::Error(Str("[SpriteCollection] ", jsonFile, ": can't load its atlas ", pngFile));
    return nullptr;
  }
  std::string error;
  auto collection = FromJson(j, texture, resourcePath, error);
  // FromJson does no logging of its own but describes the problem in error, to which the file name
  // is added here.
  if (!collection) Log::Error(Str("[SpriteCollection] ", jsonFile, ": ", error));
  return collection;
}

// Checks everything while filling a collection that nobody else holds yet, so an early return
// drops it and callers never see a half-built one. On null, error says why.
std::shared_ptr<SpriteCollection> SpriteCollection::FromJson(const json& j,
                                                             std::shared_ptr<gfx::Texture> texture,
                                                             const std::string& name, std::string& error) {
  if (!texture) {
    error = "no atlas texture";
    return nullptr;
  }
  auto c = std::make_shared<SpriteCollection>();
  c->name_ = name;
  if (j.contains("pixelsPerUnit")) {
    // Must be above zero because pixel sizes are divided by it to get world units.
    if (!j["pixelsPerUnit"].is_number() || !(j["pixelsPerUnit"].get<float>() > 0)) {
      error = "\"pixelsPerUnit\" must be a positive number";
      return nullptr;
    }
    c->pixelsPerUnit_ = j["pixelsPerUnit"].get<float>();
  }
  if (j.contains("filter")) {
    std::string f = j["filter"].is_string() ? j["filter"].get<std::string>() : "";
    if (f != "point" && f != "bilinear") {
      error = "\"filter\" must be \"point\" or \"bilinear\"";
      return nullptr;
    }
    texture->set_filterMode(f == "point" ? gfx::FilterMode::Point : gfx::FilterMode::Bilinear);
  }
  if (!j.contains("sprites") || !j["sprites"].is_array()) {
    error = "\"sprites\" must be an array";
    return nullptr;
  }
  const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  const json& sprites = j["sprites"];
  for (size_t i = 0; i < sprites.size(); ++i) {
    const json& s = sprites[i];
    // Starts as the index, so that even a sprite without a usable name can be found in the file;
    // the name is added once it is known.
    std::string where = "sprite " + std::to_string(i);
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
      error = where + ": needs a \"name\" string";
      return nullptr;
    }
    SpriteDefinition d;
    d.name = s["name"].get<std::string>();
    where += " '" + d.name + "'";
    float r[4];
    if (!s.contains("rect") || !ReadNumbers(s["rect"], r, 4)) {
      error = where + ": \"rect\" must be [x, y, width, height]";
      return nullptr;
    }
    // A rect may touch the atlas edge: in a 256-wide atlas, x 224 with width 32 fits and x 225
    // does not. Any NaN makes the inner test false, so it is refused too.
    if (!(r[2] > 0 && r[3] > 0 && r[0] >= 0 && r[1] >= 0 && r[0] + r[2] <= tw && r[1] + r[3] <= th)) {
      error = where + ": the rect does not lie inside the atlas";
      return nullptr;
    }
    // Files count rows from the top, as image editors do; textures from the bottom.
    d.rect = {r[0], th - r[1] - r[3], r[2], r[3]};
    if (s.contains("pivot") && !ReadNumbers(s["pivot"], &d.pivot.x, 2)) {
      error = where + ": \"pivot\" must be [x, y]";
      return nullptr;
    }
    if (s.contains("border")) {
      float b[4];
      // Opposite borders may meet but not overlap: in a 32-wide rect, left 10 and right 22 pass
      // and leave a centre of zero width.
      if (!ReadNumbers(s["border"], b, 4) || b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 ||
          b[0] + b[2] > r[2] || b[1] + b[3] > r[3]) {
        error = where + ": \"border\" must be [left, bottom, right, top], non-negative and inside the rect";
        return nullptr;
      }
      d.border = {b[0], b[1], b[2], b[3]};
    }
    // Texture coordinates come from the flipped rect: a 32-high sprite at the top of a 256-high
    // atlas has rect.y 224, so its v starts at 0.875.
    d.uv = {d.rect.x / tw, d.rect.y / th, d.rect.width / tw, d.rect.height / th};
    // A second entry would overwrite the first in ids_ and leave the earlier definition
    // unreachable by name.
    if (c->ids_.count(d.name)) {
      error = where + ": a sprite of that name comes earlier";
      return nullptr;
    }
    // The count before push_back is the index the definition is about to take. The name must be
    // used here, before d is moved from.
    c->ids_[d.name] = static_cast<int>(c->definitions_.size());
    c->definitions_.push_back(std::move(d));
  }
  texture->set_name(name);
  c->texture_ = std::move(texture);
  // One material serves the whole collection, so the sprites cut from this atlas share it.
  c->material_ = gfx::Material::Create(gfx::Shader::kUnlit);
  if (!c->material_) {
    error = "the unlit shader is missing";
    return nullptr;
  }
  c->material_->name = name;
  c->material_->mainTexture = c->texture_;
  return c;
}

// The quiet lookup: -1 for an unknown name, where GetSpriteIdByName logs and falls back to 0.
int SpriteCollection::FindSpriteId(const std::string& spriteName) const {
  auto it = ids_.find(spriteName);
  return it == ids_.end() ? -1 : it->second;
}

int SpriteCollection::GetSpriteIdByName(const std::string& spriteName) const {
  int id = FindSpriteId(spriteName);
  if (id >= 0) return id;
  Log::Error(Str("[SpriteCollection] ", name_, " has no sprite '", spriteName, "'"));
  // Id 0 is the first sprite, so a mistyped name still shows something. In an empty collection
  // definition(0) is null, so callers must still check.
  return 0;
}

// The pointer leads into definitions_, so it must not be kept longer than the collection.
const SpriteDefinition* SpriteCollection::definition(int id) const {
  if (id < 0 || id >= count()) return nullptr;
  return &definitions_[static_cast<size_t>(id)];
}

Bounds SpriteCollection::GetBounds(int id) const {
  const SpriteDefinition* d = definition(id);
  if (!d) return {};
  float w = d->rect.width / pixelsPerUnit_, h = d->rect.height / pixelsPerUnit_;
  // Puts the pivot at the origin: a 100 by 50 sprite at 100 pixels per unit with pivot (0.5, 0.5)
  // spans (-0.5, -0.25) to (0.5, 0.25).
  Vector3 lo{-d->pivot.x * w, -d->pivot.y * h, 0};
  return Bounds::FromMinMax(lo, lo + Vector3{w, h, 0});
}

std::shared_ptr<Sprite> SpriteCollection::GetSprite(int id) const {
  const SpriteDefinition* d = definition(id);
  if (!d) return nullptr;
  // Indexing adds an empty entry for a new id, so the id is checked first. If Create gives null
  // the entry stays empty and the next call tries again.
  auto& cached = sprites_[id];
  if (!cached) {
    cached = Sprite::Create(texture_, d->rect, d->pivot, pixelsPerUnit_, d->border, material_);
    if (cached) cached->name = d->name;
  }
  return cached;
}

}  // namespace engine
