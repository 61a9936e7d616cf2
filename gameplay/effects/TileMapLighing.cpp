#include "gameplay/effects/TileMapLighing.h"

#include "engine/Template.h"
#include "gameplay/music/BeatDetector.h"

void RegisterTileMapLighing() {
  engine::ComponentRegistry::Register<TileMapLighing>("TileMapLighing");
}

void TileMapLighing::Start() { BeatDetector::OnBeat.Add(this, &TileMapLighing::OnBeat); }

void TileMapLighing::OnDisable() { BeatDetector::OnBeat.Remove(this, &TileMapLighing::OnBeat); }

void TileMapLighing::OnBeat(float value) {
  if (tileMapMaterial) tileMapMaterial->color = engine::Color(1, 1, 1, engine::Mathf::Clamp(value, 0.0f, kMaxAlpha));
}
