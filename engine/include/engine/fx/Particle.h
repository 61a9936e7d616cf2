#pragma once
// One live particle, as GetParticles hands it out and SetParticles takes it back.
#include <cstdint>

#include "engine/Math.h"

namespace engine::fx {

struct Particle {
  Vector3 position;  // in the system's simulation space
  Vector3 velocity;
  float rotation = 0;  // radians about z
  float startSize = 1;
  Color startColor = Color::white();
  float startLifetime = 1;
  float remainingLifetime = 1;
  uint32_t randomSeed = 0;

  // 0 when born, 1 when it dies.
  float NormalizedAge() const { return startLifetime > 0 ? 1.0f - remainingLifetime / startLifetime : 1.0f; }
};

}  // namespace engine::fx
