#pragma once
// A sprite that swells with the beat, the more the smaller it is.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/SpriteBase.h"

class SpriteShaker : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "SpriteShaker"; }
  static constexpr float kBeatThreshold = 0.3f;

  engine::Handle<engine::SpriteBase> _sprite;
  float _scaleFactor = 0.0f;

  void OnBeat(float value);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
