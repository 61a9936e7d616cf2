#pragma once
// A level marker for the end-of-tutorial cutscene; touching it does nothing.
#include "engine/Collider2D.h"
#include "engine/Component.h"

class CutSceneController : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "CutSceneController"; }
  void OnTriggerEnter2D(engine::Collider2D*) override {}
};
