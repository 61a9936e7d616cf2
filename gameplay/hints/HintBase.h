#pragma once
// What both hint kinds share: a container of visuals shown by the hint's setup, hidden
// when the runner touches the hint once the run has started, and set up again by a
// restart from a point at or before the hint.
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class HintBase : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> _container;
  bool _gameLoaded = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  // A restart leaves a hint alone once the runner is placed past it; at its very x it
  // shows again.
  static bool IsBehindRunner(const engine::Transform* hint);

  // The runner's colliders already overlap the hint's trigger. The runner's body is
  // static until the run starts, so a runner placed inside a hint only "enters" it on
  // the first step of the run; that contact is the touch from before the start.
  static bool RunnerOverlaps(const engine::Component* hint);

 protected:
  virtual void Setup() = 0;
  // The runner reached the hint.
  virtual void Touched() = 0;

 private:
  void OnGameStarted();
  void OnRestart(bool fromCheckpoint);

  bool gameStartedSubscribed_ = false;
  // The runner stood inside the trigger when the run started: the contact that follows
  // is that old touch, not a new one.
  bool runnerInsideAtStart_ = false;
  bool restartSubscribed_ = false;
};
