/*
 * Turns a layer's raw tile ids into textured quads at wake-up. Awake fetches the material cached
 * for the image, has BuildMeshes cut the grid into meshes, and hangs the first on its own object
 * and the rest on child objects. Awake reads the template fields once, so they must be filled in
 * before it runs.
 */
#include "gameplay/level/TileMapRenderer.h"

#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/gfx/Texture.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tiled/TileId.h"

void RegisterTileMapRenderer() {
  engine::ComponentRegistry::Register<TileMapRenderer>(
      "TileMapRenderer", [](engine::FieldTable<TileMapRenderer>& f) {
        f.Field("image", &TileMapRenderer::image)
            .Field("firstGid", &TileMapRenderer::firstGid)
            .Field("columns", &TileMapRenderer::columns)
            .Field("tileCount", &TileMapRenderer::tileCount)
            .Field("tileWidth", &TileMapRenderer::tileWidth)
            .Field("tileHeight", &TileMapRenderer::tileHeight)
            .Field("imageWidth", &TileMapRenderer::imageWidth)
            .Field("imageHeight", &TileMapRenderer::imageHeight)
            .Field("margin", &TileMapRenderer::margin)
            .Field("spacing", &TileMapRenderer::spacing)
            .Field("width", &TileMapRenderer::width)
            .Field("height", &TileMapRenderer::height)
            .Field("tiles", &TileMapRenderer::tiles)
            .Field("sortingOrder", &TileMapRenderer::sortingOrder);
      });
}

std::shared_ptr<engine::gfx::Material> TileMapRenderer::SharedMaterial(const std::string& image) {
  static std::map<std::string, std::shared_ptr<engine::gfx::Material>> materials;
  // The reference points into the map, so assigning m below fills the cache. If no material can be
  // created, the entry stays null and the next call tries again; a failed image load keeps the
  // material, untextured, and is not retried.
  auto& m = materials[image];
  if (m) return m;
  m = engine::gfx::Material::Create("Tarnwick/Unlit");
  if (!m) return nullptr;
  m->name = image;
  // Shipped maps name images under the assets; a map from elsewhere keeps its full path.
  std::string file = !image.empty() && image.front() == '/' ? image : engine::Resources::Root() + "/" + image;
  m->mainTexture = engine::gfx::Texture::LoadPNG(file);
  if (!m->mainTexture) engine::Log::Error("[TileMap] Can't load the tileset image " + image);
  return m;
}

std::vector<std::shared_ptr<engine::gfx::Mesh>> TileMapRenderer::BuildMeshes() const {
  std::vector<std::shared_ptr<engine::gfx::Mesh>> meshes;
  // columns is a divisor below and the image size scales the UVs, so a layer lacking them yields
  // no meshes.
  if (columns <= 0 || imageWidth <= 0 || imageHeight <= 0 || width <= 0 || height <= 0) return meshes;
  std::vector<engine::Vector3> v;
  std::vector<engine::Vector2> uv;
  std::vector<uint16_t> tri;
  auto flush = [&] {
    if (v.empty()) return;
    auto mesh = std::make_shared<engine::gfx::Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(tri));
    mesh->RecalculateBounds();
    meshes.push_back(mesh);
    v.clear();
    uv.clear();
    tri.clear();
  };
  const float iw = static_cast<float>(imageWidth), ih = static_cast<float>(imageHeight);
  // A tile list shorter than the grid leaves the remaining cells blank; surplus entries are
  // ignored.
  size_t cells = std::min(tiles.size(), static_cast<size_t>(width) * static_cast<size_t>(height));
  for (size_t i = 0; i < cells; ++i) {
    engine::TileId id = engine::TileId::FromRaw(static_cast<uint32_t>(tiles[i]));
    if (id.Empty()) continue;
    // With firstGid 1 and 4 columns, gid 6 gives local 5: column 1, row 1 of the image. At 32 px
    // with no margin or spacing that is tx = 32, ty = 32.
    int local = static_cast<int>(id.gid) - firstGid;
    if (local < 0 || (tileCount > 0 && local >= tileCount)) continue;  // another tileset's tile
    int col = static_cast<int>(i % static_cast<size_t>(width)),
        row = static_cast<int>(i / static_cast<size_t>(width));
    // Rows count down from the top while y counts up: with height 10, row 0 lands at y = 9 and row
    // 9 at y = 0.
    float x0 = static_cast<float>(col), y0 = static_cast<float>(height - 1 - row);
    // Tile rect in the image, with v = 0 at the image's bottom edge.
    int tx = margin + (local % columns) * (tileWidth + spacing);
    int ty = margin + (local / columns) * (tileHeight + spacing);
    // Half a texel in from the tile's edge, so filtering never picks up the neighbour tile.
    float u0 = (static_cast<float>(tx) + 0.5f) / iw, u1 = (static_cast<float>(tx + tileWidth) - 0.5f) / iw;
    float vTop = 1 - (static_cast<float>(ty) + 0.5f) / ih;
    float vBottom = 1 - (static_cast<float>(ty + tileHeight) - 0.5f) / ih;
    // Corners: bottom-left, bottom-right, top-left, top-right.
    engine::Vector2 c[4] = {{u0, vBottom}, {u1, vBottom}, {u0, vTop}, {u1, vTop}};
    if (id.FlippedDiagonally()) std::swap(c[1], c[2]);
    if (id.FlippedHorizontally()) {
      std::swap(c[0], c[1]);
      std::swap(c[2], c[3]);
    }
    if (id.FlippedVertically()) {
      std::swap(c[0], c[2]);
      std::swap(c[1], c[3]);
    }
    auto base = static_cast<uint16_t>(v.size());
    v.insert(v.end(), {{x0, y0, 0}, {x0 + 1, y0, 0}, {x0, y0 + 1, 0}, {x0 + 1, y0 + 1, 0}});
    uv.insert(uv.end(), std::begin(c), std::end(c));
    // Both triangles run the same way round (bottom-left, top-right, bottom-right, then top-left,
    // top-right, bottom-left); reversing one would turn its face away.
    for (uint16_t k : {0, 3, 1, 2, 3, 0}) tri.push_back(static_cast<uint16_t>(base + k));
    // Indices are 16-bit: 16000 tiles make 64000 vertices, so the highest index is 63999, below
    // the limit of 65535. A much larger batch would wrap base.
    if (v.size() / 4 >= static_cast<size_t>(kTilesPerMesh)) flush();
  }
  flush();
  return meshes;
}

void TileMapRenderer::Awake() {
  auto material = SharedMaterial(image);
  auto meshes = BuildMeshes();
  for (size_t i = 0; i < meshes.size(); ++i) {
    engine::GameObject* g = i == 0 ? gameObject() : engine::GameObject::Create("Chunk", transform());
    if (i > 0) g->SetLayer(gameObject()->layer());
    // This object may already carry the components, so they are looked up before being added.
    auto* filter = g->GetComponent<engine::MeshFilter>();
    if (!filter) filter = g->AddComponent<engine::MeshFilter>();
    filter->sharedMesh = meshes[i];
    auto* renderer = g->GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = g->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterial = material;
    renderer->sortingOrder = sortingOrder;
  }
}
