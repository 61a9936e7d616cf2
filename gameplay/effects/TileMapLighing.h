#pragma once
// Makes the tile map's material glow with the beat, never above alpha 0.75.
#include <memory>

#include "engine/Component.h"
#include "engine/gfx/Material.h"

class TileMapLighing : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "TileMapLighing"; }
  static constexpr float kMaxAlpha = 0.75f;

  std::shared_ptr<engine::gfx::Material> tileMapMaterial;

  void OnBeat(float value);
  void Start() override;
  void OnDisable() override;
};
