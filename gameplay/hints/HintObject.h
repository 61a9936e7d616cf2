#pragma once
// A tap or hold hint placed in a level: it animates until the runner reaches it and
// comes back after a restart from a point before it. Hidden throughout in hard mode.
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Sequence.h"
#include "gameplay/hints/AnimationType.h"

class HintObject : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "HintObject"; }

  std::vector<engine::Handle<engine::SpriteBase>> _lines;
  engine::Handle<engine::SpriteBase> _hand;
  engine::Handle<engine::GameObject> _container;
  AnimationType _type = AnimationType::Tap;
  bool _gameLoaded = false;
  engine::Sequence _sequence;
  float _handRelativePosition = 0;

  // Seconds of one loop of the hand's tap, before the line marks light.
  static constexpr float kHandStepsDuration = 0.15f + 0.07f + 0.07f + 0.15f;
  static constexpr float kLineFade = 0.1f;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void Setup();
  void Hide();
  void OnGameStarted();
  void OnRestart(bool fromCheckpoint);

  bool gameStartedSubscribed_ = false;
  // The runner stood inside the trigger when the run started: the contact that follows
  // is that old touch, not a new one.
  bool runnerInsideAtStart_ = false;
  bool restartSubscribed_ = false;
};
