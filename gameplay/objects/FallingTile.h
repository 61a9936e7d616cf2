#pragma once
// A floor tile that drops away once the runner has passed it: static while it rests,
// dynamic once the runner is FallDistance past it, static again far below. A restart
// puts back the tiles at or ahead of the runner and leaves the ones behind it fallen.
#include <memory>

#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/gfx/Material.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteBase.h"

class FallingTile : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "FallingTile"; }

  // How far past the tile's x the runner must be before it drops.
  static constexpr float FallDistance = 0.9f;
  static constexpr float FallGravityScale = 2;
  // Local y of the falling part at which it stops.
  static constexpr float StopDepth = -50;

  engine::Handle<engine::Rigidbody2D> _rigidbody;
  engine::Handle<engine::GameObject> _tile;
  engine::Handle<engine::SpriteBase> _surfaceSprite;
  // Shared by every tile surface: one colour change lights them all.
  std::shared_ptr<engine::gfx::Material> _surfaceBeatMaterial;
  engine::RoutineHandle _checkRoutine;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  void RestoreObject();
  bool IsWaiting() const { return static_cast<bool>(_checkRoutine); }

 private:
  void OnRestart(bool fromCheckpoint);
  engine::Routine CheckPlayerPosition();
  bool subscribed_ = false;
};
