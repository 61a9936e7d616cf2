/*
 * Builds the shared tables of fonts, materials, colours, gradients and quads from one JSON
 * document. Instance loads it on first use and keeps the result until SetInstance replaces it.
 * FromJson hands each list to ReadList, which runs a reader per element; readers report bad input
 * by throwing, and ReadList logs it and goes on. Sprites and gradient keys are not stored in the
 * records but linked to them through RecordLinks.
 */
#include "text/component/TextData.h"

#include <exception>

#include "engine/JsonAsset.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCollection.h"
#include "text/component/Gradient.h"
#include "text/component/RecordLinks.h"

namespace Tarnwick::UI {

using nlohmann::json;

namespace {

engine::Color ReadColor(const json& j) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() != 6 && s.size() != 8) throw std::invalid_argument("colour must be #RRGGBB or #RRGGBBAA");
    // "#FF8000" loses its "#", then gives 255/255 = 1, 128/255 = about 0.502 and 0, with alpha 1
    // because there is no fourth pair. A pair that does not start as a number makes stoi throw,
    // which ReadList catches.
    auto byte = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
    return {byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 1.0f};
  }
  // Array components are taken as they are, not divided by 255, so full red is [1, 0, 0].
  if (j.is_array() && (j.size() == 3 || j.size() == 4))
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
            j.size() == 4 ? j[3].get<float>() : 1.0f};
  throw std::invalid_argument("expected a colour");
}

engine::Vector3 ReadVector(const json& j) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3)
    throw std::invalid_argument("expected [x, y] or [x, y, z]");
  return {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
}

// A font's file: an absolute system path, or a path below the assets folder.
std::string FontFile(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  return engine::Resources::Root() + "/" + path;
}

std::shared_ptr<engine::Font> ReadFont(const json& j) {
  engine::FontOptions options;
  // value() falls back to the default only when the key is absent; a value of the wrong type
  // throws and costs the entry. The other optional fields read this way behave alike.
  options.fontSize = j.value("FontSize", options.fontSize);
  std::string file = FontFile(j.at("Path").get<std::string>());
  std::unique_ptr<engine::Font> font = engine::Font::Load(file, options);
  if (!font) throw std::runtime_error("font '" + file + "' does not load");
  return std::shared_ptr<engine::Font>(std::move(font));
}

std::shared_ptr<GradientData> ReadGradient(const json& j) {
  auto g = std::make_shared<GradientData>();
  g->Name = j.at("Name").get<std::string>();
  std::string direction = j.value("Direction", std::string("Horizontal"));
  if (direction == "Horizontal") {
    g->Direction = GradientData::GradientDirection::Horizontal;
  } else if (direction == "Vertical") {
    g->Direction = GradientData::GradientDirection::Vertical;
  } else {
    // Names are matched exactly, so "vertical" is rejected; only a missing Direction means
    // Horizontal.
    throw std::invalid_argument("unknown direction '" + direction + "'");
  }
  g->SmoothGradient = j.value("SmoothGradient", g->SmoothGradient);
  g->GradientSpread = j.value("GradientSpread", g->GradientSpread);
  g->ScrollSpeed = j.value("ScrollSpeed", g->ScrollSpeed);
  std::vector<GradientColorKey> colors;
  for (const auto& k : j.value("ColorKeys", json::array()))
    colors.push_back({ReadColor(k.at("Color")), k.at("Time").get<float>()});
  std::vector<GradientAlphaKey> alphas;
  for (const auto& k : j.value("AlphaKeys", json::array()))
    alphas.push_back({k.at("Alpha").get<float>(), k.at("Time").get<float>()});
  auto gradient = std::make_shared<Gradient>();
  gradient->SetKeys(std::move(colors), std::move(alphas));
  // The link holds the record weakly, so the caller must keep the returned record for the keys to
  // be found; FromJson does so in Gradients. A gradient is linked even when both key lists are
  // empty.
  RecordLinks::SetGradient(g, std::move(gradient));
  return g;
}

std::shared_ptr<QuadData> ReadQuad(const json& j) {
  auto q = std::make_shared<QuadData>();
  q->Name = j.at("Name").get<std::string>();
  q->IsColored = j.value("IsColored", q->IsColored);
  // The contains test must come first: operator[] on a const json object requires the key to
  // exist. An absent field leaves the record's default.
  if (j.contains("Size")) q->Size = engine::Vector2(ReadVector(j["Size"]));
  if (j.contains("Offset")) q->Offset = ReadVector(j["Offset"]);
  if (j.contains("AdditionalOffset")) q->AdditionalOffset = ReadVector(j["AdditionalOffset"]);
  q->Advance = j.value("Advance", q->Advance);
  q->Center = j.value("Center", q->Center);
  // Collection wins when an entry has both keys. With neither, the quad is still returned, but
  // without a sprite.
  if (j.contains("Collection")) {
    // A sprite of a sprite collection, by name.
    std::string path = j["Collection"].get<std::string>();
    std::string file = engine::Resources::Resolve(path, {".json"});
    // Resolve's empty result means no file was found; it ends in the same error as a file that
    // does not load.
    auto collection = file.empty() ? nullptr : engine::SpriteCollection::LoadFile(file, path);
    if (!collection) throw std::runtime_error("no sprite collection '" + path + "'");
    int id = collection->FindSpriteId(j.at("Sprite").get<std::string>());
    if (id < 0)
      throw std::runtime_error("no sprite '" + j["Sprite"].get<std::string>() + "' in '" + path + "'");
    RecordLinks::SetSprite(q, collection->GetSprite(id));
  } else if (j.contains("Texture")) {
    std::string path = j["Texture"].get<std::string>();
    std::string file = engine::Resources::Resolve(path, {".png"});
    auto texture = file.empty() ? nullptr : engine::gfx::Texture::LoadPNG(file);
    if (!texture) throw std::runtime_error("no texture '" + path + "'");
    // The default rect is the whole picture: a 64 by 32 texture gives {0, 0, 64, 32}. A Rect with
    // fewer than four numbers throws from at().
    engine::Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    if (j.contains("Rect")) {
      const json& r = j["Rect"];
      rect = {r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(), r.at(3).get<float>()};
    }
    engine::Vector2 pivot{0.5f, 0.5f};
    if (j.contains("Pivot")) pivot = engine::Vector2(ReadVector(j["Pivot"]));
    auto sprite = engine::Sprite::Create(texture, rect, pivot, j.value("PixelsPerUnit", 100.0f));
    if (!sprite)
      throw std::invalid_argument("the rect must lie inside the texture and PixelsPerUnit be positive");
    RecordLinks::SetSprite(q, std::move(sprite));
  }
  return q;
}

// Reads each element of a list on its own, so one bad entry costs only itself.
template <typename F>
void ReadList(const json& root, const char* key, const std::string& file, F&& read) {
  // A missing list is allowed and logs nothing; a key that holds something other than an array is
  // reported.
  if (!root.contains(key)) return;
  const json& list = root[key];
  if (!list.is_array()) {
    engine::Log::Error(engine::Str("[TextData] ", file, ": /", key, " is not a list"));
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    try {
      // The readers passed by FromJson append as their last step, so one that throws leaves no
      // half-read entry in the table. The log names the element by its index in the JSON, as in
      // "/Quads/2"; after a skipped entry, table positions no longer match these indices.
      read(list[i]);
    } catch (const std::exception& e) {
      engine::Log::Error(engine::Str("[TextData] ", file, ": /", key, "/", i, ": ", e.what()));
    }
  }
}

}  // namespace

std::shared_ptr<TextData>& TextData::Slot() {
  static std::shared_ptr<TextData> slot;
  return slot;
}

TextData& TextData::Instance() {
  std::shared_ptr<TextData>& slot = Slot();
  // An empty slot means not loaded yet, so SetInstance with null makes the next call load again.
  // The returned reference lasts only as long as the slot's data: SetInstance drops the slot's
  // hold on it.
  if (!slot) {
    auto asset = engine::Resources::Load<engine::JsonAsset>(kResourcePath);
    // A missing asset gives empty tables, which are stored too, so a failed load is not tried
    // again at each call.
    slot = asset ? FromJson(asset->json, asset->file) : std::make_shared<TextData>();
    if (!slot) slot = std::make_shared<TextData>();
  }
  return *slot;
}

void TextData::SetInstance(std::shared_ptr<TextData> data) {
  Slot() = std::move(data);
}

std::shared_ptr<TextData> TextData::FromJson(const json& root, const std::string& file) {
  auto data = std::make_shared<TextData>();
  if (!root.is_object()) {
    engine::Log::Error(engine::Str("[TextData] ", file, ": expected an object"));
    return data;
  }
  // A font is named by its file's stem ("DejaVuSans").
  ReadList(root, "Fonts", file, [&](const json& j) { data->Fonts.push_back(ReadFont(j)); });
  // Must run after the fonts, since FindFont searches the list filled just above. A font that
  // failed to load therefore also costs the materials that name it.
  ReadList(root, "Materials", file, [&](const json& j) {
    std::string fontName = j.at("Font").get<std::string>();
    auto font = data->FindFont(fontName);
    if (!font) throw std::invalid_argument("no font '" + fontName + "'");
    auto material =
        engine::gfx::Material::Create(j.value("Shader", std::string(engine::gfx::Shader::kUnlit)));
    if (!material) throw std::invalid_argument("unknown shader");
    material->name = j.at("Name").get<std::string>();
    if (j.contains("Color")) material->color = ReadColor(j["Color"]);
    data->Materials.push_back(std::make_shared<MaterialData>(font, material));
  });
  ReadList(root, "Colors", file, [&](const json& j) {
    auto c = std::make_shared<ColorData>();
    c->Name = j.at("Name").get<std::string>();
    c->Color = ReadColor(j.at("Color"));
    data->Colors.push_back(c);
  });
  ReadList(root, "Gradients", file, [&](const json& j) { data->Gradients.push_back(ReadGradient(j)); });
  ReadList(root, "Quads", file, [&](const json& j) { data->Quads.push_back(ReadQuad(j)); });
  return data;
}

std::shared_ptr<engine::Font> TextData::FindFont(const std::string& name) const {
  // Names are compared exactly, and of two entries with the same name the first in the file wins.
  // The other lookups follow the same rule.
  for (const auto& f : Fonts)
    if (f && f->name() == name) return f;
  return nullptr;
}

std::shared_ptr<engine::gfx::Material> TextData::FindMaterial(const std::string& name) const {
  for (const auto& m : Materials)
    if (m && m->Material && m->Material->name == name) return m->Material;
  return nullptr;
}

std::shared_ptr<GradientData> TextData::FindGradient(const std::string& name) const {
  for (const auto& g : Gradients)
    if (g && g->Name == name) return g;
  return nullptr;
}

}  // namespace Tarnwick::UI
