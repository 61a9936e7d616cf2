#pragma once
// The finish line: a trigger that tells the run the runner has arrived.
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/Event.h"

class Finish : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "Finish"; }

  static engine::Event<> Appear;

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;

 private:
  void OnRestart(bool fromCheckpoint);
  void Reached(engine::Collider2D* other);
  bool subscribed_ = false;
};
