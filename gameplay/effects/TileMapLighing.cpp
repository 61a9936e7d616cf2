#include "gameplay/effects/TileMapLighing.h"

#include <nlohmann/json.hpp>

#include "engine/Template.h"
#include "gameplay/level/TileMapRenderer.h"
#include "gameplay/music/BeatDetector.h"

// A level names the tileset image of its light layer; the material drawing that layer is
// shared by every tile of it, so tinting it lights the whole layer at once.
void RegisterTileMapLighing() {
  engine::ComponentRegistry::Register<TileMapLighing>(
      "TileMapLighing", [](engine::FieldTable<TileMapLighing>& f) {
        f.Custom("tileMapImage", [](TileMapLighing& l, const engine::Json& j, engine::FieldContext& c) {
          if (!j.is_string()) return c.Fail("expected a tileset image path");
          l.tileMapMaterial = TileMapRenderer::SharedMaterial(j.get<std::string>());
          return true;
        });
      });
}

void TileMapLighing::Start() {
  BeatDetector::OnBeat.Add(this, &TileMapLighing::OnBeat);
}

void TileMapLighing::OnDisable() {
  BeatDetector::OnBeat.Remove(this, &TileMapLighing::OnBeat);
}

void TileMapLighing::OnBeat(float value) {
  if (tileMapMaterial)
    tileMapMaterial->color = engine::Color(1, 1, 1, engine::Mathf::Clamp(value, 0.0f, kMaxAlpha));
}
