#pragma once
// The moving part of a spike trap: the beat pushes it out of the ground and lets it sink.
// It listens to the beat only while a camera sees it.
#include "engine/Component.h"

class Spikes : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "Spikes"; }

  // Local y at a beat value of 0; a value of 1 puts the spikes fully out at 0.
  static constexpr float MinValue = -0.6f;

  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void OnDisable() override;

  // The local y for a beat value.
  static float HeightFor(float value) { return (1 - value) * MinValue; }

 private:
  void OnBeat(float value);
  bool subscribed_ = false;
};
