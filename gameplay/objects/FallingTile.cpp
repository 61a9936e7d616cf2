#include "gameplay/objects/FallingTile.h"

#include "engine/Template.h"
#include "engine/Transform.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/effects/TileMapLighing.h"
#include "gameplay/run/LevelManager.h"

namespace {
float RunnerX() {
  engine::Transform* runner = LevelManager::PlayerTransform.Get();
  return runner ? runner->position().x : 0;
}
}  // namespace

void RegisterFallingTile() {
  engine::ComponentRegistry::Register<FallingTile>("FallingTile", [](engine::FieldTable<FallingTile>& f) {
    f.Field("_rigidbody", &FallingTile::_rigidbody)
        .Field("_tile", &FallingTile::_tile)
        .Field("_surfaceSprite", &FallingTile::_surfaceSprite);
  });
}

void FallingTile::Awake() {
  RestoreObject();
  // The surface sprites come from an atlas of their own, so the collection's material is
  // theirs alone; the beat light on this object drives it.
  if (engine::SpriteBase* surface = _surfaceSprite.Get()) {
    if (!_surfaceBeatMaterial && surface->collection())
      _surfaceBeatMaterial = surface->collection()->material();
  }
  if (auto* light = GetComponent<TileMapLighing>(); light && !light->tileMapMaterial)
    light->tileMapMaterial = _surfaceBeatMaterial;
}

void FallingTile::OnEnable() {
  if (!subscribed_) LevelManager::Restart.Add(this, &FallingTile::OnRestart);
  subscribed_ = true;
}

void FallingTile::OnDisable() {
  if (subscribed_) LevelManager::Restart.Remove(this, &FallingTile::OnRestart);
  subscribed_ = false;
}

void FallingTile::RestoreObject() {
  if (_checkRoutine) StopRoutine(_checkRoutine);
  _checkRoutine = {};
  if (engine::Rigidbody2D* body = _rigidbody.Get()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->SetBodyType(engine::RigidbodyType2D::Static);
  }
  if (engine::GameObject* tile = _tile.Get()) {
    tile->transform()->SetLocalPosition({0, 0, 0.1f});
    tile->transform()->SetRotation(engine::Quaternion::identity());
  }
}

void FallingTile::OnTriggerExit2D(engine::Collider2D* other) {
  if (!other || other->gameObject()->layer() != LayerHelper::Character) return;
  // The runner's collider swap on a jump can end a second contact: one wait is enough,
  // and a second one could not be stopped by a restore.
  if (_checkRoutine) return;
  _checkRoutine = StartRoutine(CheckPlayerPosition());
  // It may have dropped the tile at once and ended.
  if (!engine::Routines::IsRunning(_checkRoutine)) _checkRoutine = {};
}

engine::Routine FallingTile::CheckPlayerPosition() {
  while (RunnerX() < transform()->position().x + FallDistance) co_await engine::EndOfPhysicsStep{};
  if (engine::Rigidbody2D* body = _rigidbody.Get()) {
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetGravityScale(FallGravityScale);
  }
  _checkRoutine = {};
}

void FallingTile::FixedUpdate() {
  engine::Rigidbody2D* body = _rigidbody.Get();
  engine::GameObject* tile = _tile.Get();
  if (!body || !tile || body->bodyType() == engine::RigidbodyType2D::Static) return;
  if (tile->transform()->localPosition().y <= StopDepth) body->SetBodyType(engine::RigidbodyType2D::Static);
}

void FallingTile::OnRestart(bool) {
  // Strictly past the runner lies behind it; a tile at the runner's own x is put back.
  if (RunnerX() > transform()->position().x) return;
  RestoreObject();
}
