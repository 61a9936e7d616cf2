#pragma once
// A pick-up that switches the runner's jet pack or skate board on (or, with _enable
// false, off) and then hides until the next restart.
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "gameplay/objects/PowerUpType.h"

class PowerUp : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "PowerUp"; }

  PowerUpType Type = PowerUpType::JetPack;
  bool _enable = true;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void OnRestart(bool fromCheckpoint);
  void SetShown(bool shown);
  bool started_ = false;
  bool subscribed_ = false;
};
