#pragma once
// A coin of the level: it bobs on the beat, credits the run when the runner takes it and
// shows the amount for a moment. A checkpoint restart takes back the coins ahead.
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteBase.h"
#include "gameplay/GameplayHooks.h"
#include "text/component/Text.h"

class Coin : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "Coin"; }

  engine::Handle<Tarnwick::UI::Text> _plusOneText;
  engine::Handle<engine::SpriteBase> _backgroundSprite;
  engine::Handle<engine::Renderer> mesh;
  engine::Handle<engine::CircleCollider2D> colliderComp;
  engine::Handle<engine::SpriteAnimator> animator;
  engine::Handle<engine::Transform> thisTransform;
  engine::Vector3 oldPosition;
  engine::RoutineHandle _delayedCall;

  static constexpr float kLabelSeconds = 2;
  static constexpr float kLabelRise = 5;  // units per second

  bool Taken() const;
  bool LabelVisible() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void OnBeat(float value);
  void OnRestart(bool fromCheckpoint);
  void OnGameClosed();
  void HideLabel();
  void SetShown(bool shown);
  void StopDelayedCall();
  bool subscribed_ = false;
};
