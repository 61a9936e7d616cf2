#pragma once
// The deadly trigger every killing hazard carries, kill floors under pits included.
// Optionally its sprite turns from grey to white with the beat while it is visible.
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteBase.h"

class Killer : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "Killer"; }

  enum class OnBeatType : int { None = 0, ChangeColor = 1 };

  OnBeatType beatType = OnBeatType::None;
  engine::Handle<engine::GameObject> OnBeat;
  engine::Handle<engine::SpriteBase> sprite;
  engine::Handle<engine::SpriteAnimator> animator;
  bool IsVisible = false;

  void Start() override;
  void OnDisable() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  // The beat colour: grey at quiet music, white at loud.
  static float BeatShade(float value);

 private:
  void OnBeatValue(float value);
  bool beatSubscribed_ = false;
};
