#pragma once
// A level object that stores the runner's restart position when the runner passes it.
// Its lamp is red until passed, then green; hard-mode runs have no checkpoints.
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/render/SpriteBase.h"

class Checkpoint : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "Checkpoint"; }

  engine::Handle<engine::SpriteBase> _light;
  engine::Handle<engine::SpriteBase> _icon;
  engine::Handle<engine::Collider2D> _collider;
  bool activated = false;
  // Checkpoints passed since the last full restart (numbers the tutorial steps).
  static int _lastCheckpointIndex;

  // The lift above the checkpoint's own position where the runner restarts.
  static constexpr float kLift = 0.2f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnRestart(bool fromCheckpoint);

 private:
  void SetLight(engine::Color color);
};
