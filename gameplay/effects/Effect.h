#pragma once
// A one-shot effect of the runner (jump and landing puffs): a sprite animation that
// stays where it was triggered and hides at its last frame, or a timed effect that
// destroys itself.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteAnimator.h"

class Effect : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "Effect"; }
  static constexpr float kPointZ = -1.35f;

  float DestroyTime = 0.0f;
  bool IsAnimation = false;
  float Timer = 0.0f;
  engine::Handle<engine::SpriteAnimator> _animator;
  engine::Handle<engine::Renderer> _mesh;
  engine::Vector3 _point;
  engine::Handle<engine::fx::ParticleSystem> _particleSystem;

  void PlayAnimation(engine::Vector3 point);

  void Start() override;
  void Update() override;
};
