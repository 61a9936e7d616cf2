#pragma once
// Scales the particles of the particle system on its object with the beat: each
// particle keeps a random factor of its own, so the cloud pulses unevenly.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/fx/Particle.h"
#include "engine/fx/ParticleSystem.h"

class Beat : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "Beat"; }

  engine::Handle<engine::fx::ParticleSystem> _particle;
  std::vector<engine::fx::Particle> _particles;
  std::vector<float> _customSize;
  float min = 0.0f;
  float max = 0.5f;
  float min2 = 0.1f;
  float max2 = 0.25f;
  float minClamp = 0.1f;
  float maxClamp = 0.45f;

  // (max2 - min2) * |(current - min) / (max - min)|, with no offset of min2.
  static float ConvertRange(float current, float min, float max, float min2, float max2);
  void BeatMusic(float value);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
};
