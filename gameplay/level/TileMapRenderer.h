#pragma once
// Draws one tile layer of a level map: a mesh of quads cut from the tileset image,
// drawn with a material shared by every layer that uses the same image.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"

class TileMapRenderer : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "TileMapRenderer"; }

  std::string image;  // the tileset PNG, a path under the assets folder
  int firstGid = 1;
  int columns = 1;
  int tileCount = 0;
  int tileWidth = 32;  // pixels
  int tileHeight = 32;
  int imageWidth = 0;
  int imageHeight = 0;
  int margin = 0;
  int spacing = 0;
  int width = 0;  // cells
  int height = 0;
  std::vector<int64_t> tiles;  // raw ids, flags included, rows top to bottom
  int sortingOrder = 0;

  // The layer's quads (one tile is one world unit, row 0 at the top); at most
  // kTilesPerMesh tiles each.
  std::vector<std::shared_ptr<engine::gfx::Mesh>> BuildMeshes() const;
  // One material per tileset image for the whole process.
  static std::shared_ptr<engine::gfx::Material> SharedMaterial(const std::string& image);

  static constexpr int kTilesPerMesh = 16000;

  void Awake() override;
};
