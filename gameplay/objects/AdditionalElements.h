#pragma once
// A trampoline (one jump 1.3 times as high) or a gravity reverser (turns the runner
// upside down, or back). Each acts once per pass; a restart re-arms it.
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteBase.h"
#include "gameplay/objects/ElementType.h"

class PlayerController;

class AdditionalElements : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "AdditionalElements"; }

  ElementType _type = ElementType::Trampoline;
  engine::Handle<engine::Collider2D> _collider;
  engine::Handle<engine::SpriteAnimator> _animator;
  engine::Handle<engine::fx::ParticleSystem> _fx;
  engine::Handle<engine::SpriteBase> _arrowSprite;
  bool _scale = false;  // true: the arrow is shrinking
  bool _isVisible = false;

  static constexpr float kTrampolineFactor = 1.3f;

  static void Trampoline(PlayerController* player);
  static void GravityReverse(PlayerController* player);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnBecameVisible() override { _isVisible = true; }
  void OnBecameInvisible() override { _isVisible = false; }
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void OnRestart(bool fromCheckpoint);
  bool subscribed_ = false;
};
