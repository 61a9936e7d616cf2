#pragma once
// A "hold" banner placed in a level: shown until the runner touches it, shown again
// after a restart from a point before it, hidden throughout in hard mode.
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class HoldHintObject : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "HoldHintObject"; }

  engine::Handle<engine::GameObject> _container;
  bool _gameLoaded = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void Setup();
  void OnGameStarted();
  void OnRestart(bool fromCheckpoint);

  bool gameStartedSubscribed_ = false;
  bool runnerInsideAtStart_ = false;  // as in HintObject
  bool restartSubscribed_ = false;
};
