#pragma once
// Shows the shared tile set, background and character art in each level's colours: a
// texture is copied once, its opaque colours indexed to their pixels, and a palette
// repaints those pixels in the copy, which replaces the material's main texture.
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "gameplay/effects/TileMapColors.h"

class ChangeColors : public engine::Behaviour {
 public:
  // A repaintable copy of one source texture.
  class Painter {
   public:
    explicit Painter(const std::shared_ptr<engine::gfx::Texture>& sourceTex);

    std::shared_ptr<engine::gfx::Texture> RepaintedTexture;
    // Source colour -> the pixels that had it, in first-seen order (x outer, y inner).
    std::vector<std::pair<engine::Color, std::vector<engine::Vector2>>> Data;
    std::vector<engine::Color> OriginColors() const;

    std::shared_ptr<engine::gfx::Texture> ChangeColors(TileMapColors& colors);
    std::shared_ptr<engine::gfx::Texture> ChangeColor(engine::Color originColor, engine::Color targetColor);
    // Snaps each source colour to the first similar colour of the texture.
    void ApplyColors(TileMapColors& colors) const;

   private:
    const std::vector<engine::Vector2>* Find(engine::Color color) const;
    void Paint(const std::vector<engine::Vector2>& pixels, engine::Color color);
    std::map<std::array<float, 4>, size_t> index_;
  };

  const char* TypeName() const override { return "ChangeColors"; }

  std::shared_ptr<engine::gfx::Material> tileMapMaterial;
  std::shared_ptr<engine::gfx::Material> backgroundMaterial;
  std::shared_ptr<engine::gfx::Texture> tileMapTexture;
  std::shared_ptr<engine::gfx::Texture> backgroundTexture;
  bool changeTilemapColor = true;
  bool changeBackgroundColor = true;
  TileMapColors tileMapColors;
  TileMapColors backgroundColors;
  bool EditorPreviewTilemap = false;
  bool EditorPreviewBackground = false;
  std::vector<engine::Color> tmpBkgColors;
  std::vector<engine::Color> tmpGroundColors;
  std::unique_ptr<Painter> _bkgPainter;
  std::unique_ptr<Painter> _tileMapPainter;

  // Made once from the first texture each is given and kept for the whole process.
  static std::unique_ptr<Painter> _characterInGamePainter;
  static std::unique_ptr<Painter> _backgroundInGamePainter;
  static std::unique_ptr<Painter> _tileMapInGamePainter;

  // |dr| + |dg| + |db| <= 0.01; alpha is ignored.
  static bool IsColorSimilar(engine::Color color1, engine::Color color2);
  // Null for a missing texture. The character painter is made from the first texture passed.
  static std::shared_ptr<engine::gfx::Texture> ChangeTextureColorCharacter(
      const std::shared_ptr<engine::gfx::Texture>& copiedTexture, TileMapColors& colors);

  // The authoring tool's live preview; the running game never calls it.
  void EditorPreview();

  void Start() override;
  void OnDisable() override;

 private:
  static void Preview(bool on, const std::shared_ptr<engine::gfx::Material>& material,
                      const std::shared_ptr<engine::gfx::Texture>& source, TileMapColors& colors,
                      std::unique_ptr<Painter>& painter, std::vector<engine::Color>& shown);
};
