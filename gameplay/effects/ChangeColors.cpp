/*
 * Recolours the tile map and background by giving their materials a repainted texture. The
 * template readers load the source textures and look up the tile map's material; Start builds the
 * painters and swaps the textures in, and OnDisable puts the sources back. The in-game painters
 * are static and outlive a single component, while EditorPreview uses painters of its own, so a
 * preview does not touch the in-game ones.
 */
#include "gameplay/effects/ChangeColors.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "gameplay/level/TileMapRenderer.h"

// Each is created on first use and then kept, so later levels reuse the painter instead of
// building it from the texture again.
std::unique_ptr<ChangeColors::Painter> ChangeColors::_characterInGamePainter;
std::unique_ptr<ChangeColors::Painter> ChangeColors::_backgroundInGamePainter;
std::unique_ptr<ChangeColors::Painter> ChangeColors::_tileMapInGamePainter;

namespace {

// Textures in templates are PNG resources by path ("Levels/Hell/Tiles").
bool ReadTexture(std::shared_ptr<engine::gfx::Texture>& out, const engine::Json& j, engine::FieldContext& c) {
  // A null in the template is valid and clears the texture; a value that is not a string, or a
  // path that yields no texture, is an error.
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return c.Fail("expected a texture path");
  const std::string file = engine::Resources::Resolve(j.get<std::string>(), {".png"});
  out = file.empty() ? nullptr : engine::gfx::Texture::LoadPNG(file);
  if (!out) return c.Fail("no texture '" + j.get<std::string>() + "'");
  return true;
}

}  // namespace

void RegisterChangeColors() {
  // Two fields of ChangeColors, tileMapColors and backgroundColors, have this type, so its own two
  // lists are registered as a record.
  engine::RegisterRecord<TileMapColors>([](engine::FieldTable<TileMapColors>& f) {
    f.Field("IN_colors", &TileMapColors::IN_colors).Field("OUT_colors", &TileMapColors::OUT_colors);
  });
  engine::ComponentRegistry::Register<ChangeColors>("ChangeColors", [](engine::FieldTable<ChangeColors>& f) {
    f.Custom("tileMapTexture", [](ChangeColors& cc, const engine::Json& j,
                                  engine::FieldContext& c) { return ReadTexture(cc.tileMapTexture, j, c); })
        .Custom("backgroundTexture",
                [](ChangeColors& cc, const engine::Json& j, engine::FieldContext& c) {
                  return ReadTexture(cc.backgroundTexture, j, c);
                })
        // The tile map's material is the one its renderers share for that tileset image.
        .Custom("tileMapImage",
                [](ChangeColors& cc, const engine::Json& j, engine::FieldContext& c) {
                  if (!j.is_string()) return c.Fail("expected a tileset image path");
                  // Other renderers hold this same material, so changing its mainTexture recolours
                  // all of them at once.
                  cc.tileMapMaterial = TileMapRenderer::SharedMaterial(j.get<std::string>());
                  return true;
                })
        .Field("changeTilemapColor", &ChangeColors::changeTilemapColor)
        .Field("changeBackgroundColor", &ChangeColors::changeBackgroundColor)
        .Field("tileMapColors", &ChangeColors::tileMapColors)
        .Field("backgroundColors", &ChangeColors::backgroundColors)
        .Field("EditorPreviewTilemap", &ChangeColors::EditorPreviewTilemap)
        .Field("EditorPreviewBackground", &ChangeColors::EditorPreviewBackground);
  });
}

// The three differences are added up, so 0.003 in each channel is similar (0.009) but 0.004 is not
// (0.012). Alpha is ignored.
bool ChangeColors::IsColorSimilar(engine::Color a, engine::Color b) {
  return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) <= 0.01f;
}

// The painter is built from the first texture passed in, and later calls repaint through it. A
// null texture gives null, even when the painter exists.
std::shared_ptr<engine::gfx::Texture> ChangeColors::ChangeTextureColorCharacter(
    const std::shared_ptr<engine::gfx::Texture>& copiedTexture, TileMapColors& colors) {
  if (!copiedTexture) return nullptr;
  if (!_characterInGamePainter) _characterInGamePainter = std::make_unique<Painter>(copiedTexture);
  return _characterInGamePainter->ChangeColors(colors);
}

void ChangeColors::Start() {
  // Once per process: every level shares the same two source textures.
  if (!_backgroundInGamePainter && backgroundTexture)
    _backgroundInGamePainter = std::make_unique<Painter>(backgroundTexture);
  if (!_tileMapInGamePainter && tileMapTexture)
    _tileMapInGamePainter = std::make_unique<Painter>(tileMapTexture);
  // The swap needs the flag, at least one IN colour, a material and a painter; if one is missing
  // the material keeps the texture it has.
  if (changeTilemapColor && !tileMapColors.IN_colors.empty() && tileMapMaterial && _tileMapInGamePainter)
    tileMapMaterial->mainTexture = _tileMapInGamePainter->ChangeColors(tileMapColors);
  if (changeBackgroundColor && !backgroundColors.IN_colors.empty() && backgroundMaterial &&
      _backgroundInGamePainter)
    backgroundMaterial->mainTexture = _backgroundInGamePainter->ChangeColors(backgroundColors);
}

// The tile map's material is shared, so without this the recoloured texture would stay on it after
// this component is disabled.
void ChangeColors::OnDisable() {
  if (tileMapMaterial) tileMapMaterial->mainTexture = tileMapTexture;
  if (backgroundMaterial) backgroundMaterial->mainTexture = backgroundTexture;
}

// The tile map and the background have separate painters and lists of shown colours, so one
// preview can be switched or edited without the other.
void ChangeColors::EditorPreview() {
  Preview(EditorPreviewTilemap, tileMapMaterial, tileMapTexture, tileMapColors, _tileMapPainter,
          tmpGroundColors);
  Preview(EditorPreviewBackground, backgroundMaterial, backgroundTexture, backgroundColors, _bkgPainter,
          tmpBkgColors);
}

void ChangeColors::Preview(bool on, const std::shared_ptr<engine::gfx::Material>& material,
                           const std::shared_ptr<engine::gfx::Texture>& source, TileMapColors& colors,
                           std::unique_ptr<Painter>& painter, std::vector<engine::Color>& shown) {
  // Switching off restores the source and drops the painter, so the next switch-on starts from the
  // source texture and matches the IN colours again.
  if (!on) {
    if (material) material->mainTexture = source;
    painter.reset();
    return;
  }
  if (!material || !source) return;
  // Colours are paired by index and surplus ones are ignored: 3 IN and 2 OUT colours give 2 pairs.
  const size_t count = std::min(colors.IN_colors.size(), colors.OUT_colors.size());
  if (!painter) {
    // The first pass moves each IN colour onto a similar key in the painter's Data. It writes into
    // the component's own list, so later passes look up the adjusted colours.
    painter = std::make_unique<Painter>(source);
    // Later matches win here, unlike the in-game snap.
    for (engine::Color& in : colors.IN_colors)
      for (const auto& entry : painter->Data)
        if (IsColorSimilar(entry.first, in)) in = entry.first;
    shown.assign(colors.OUT_colors.size(), engine::Color::clear());
    for (size_t i = 0; i < count; ++i) {
      // Pairs are applied one after another through the same painter, and the material ends with
      // the texture returned by the last call.
      material->mainTexture = painter->ChangeColor(colors.IN_colors[i], colors.OUT_colors[i]);
      shown[i] = colors.OUT_colors[i];
    }
    return;
  }
  // Entries already shown are kept. Added ones start as clear, so a new pair is painted below
  // unless its OUT colour is clear too.
  shown.resize(colors.OUT_colors.size(), engine::Color::clear());
  for (size_t i = 0; i < count; ++i) {
    // Only OUT colours that differ from what was last shown are repainted, so a call without edits
    // leaves the texture alone.
    if (colors.OUT_colors[i] == shown[i]) continue;
    material->mainTexture = painter->ChangeColor(colors.IN_colors[i], colors.OUT_colors[i]);
    shown[i] = colors.OUT_colors[i];
  }
}
