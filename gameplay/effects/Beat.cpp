/*
 * OnEnable subscribes BeatMusic to the beat, and Start finds the particle system and sizes the
 * buffers. Each beat value then copies the particles out, rewrites their startSize and copies them
 * back. Values that arrive before Start has found a system are ignored.
 */
#include "gameplay/effects/Beat.h"

#include <algorithm>
#include <cmath>

#include "engine/Template.h"
#include "gameplay/effects/EffectsRandom.h"
#include "gameplay/music/BeatDetector.h"

void RegisterBeat() {
  engine::ComponentRegistry::Register<Beat>("Beat", [](engine::FieldTable<Beat>& f) {
    f.Field("min", &Beat::min)
        .Field("max", &Beat::max)
        .Field("min2", &Beat::min2)
        .Field("max2", &Beat::max2)
        .Field("minClamp", &Beat::minClamp)
        .Field("maxClamp", &Beat::maxClamp);
  });
}

// With the default ranges a value of 0.25 gives 0.15 * 0.5 = 0.075. A current below min still
// gives a positive size, because the sign is dropped.
float Beat::ConvertRange(float current, float min, float max, float min2, float max2) {
  // A template with min == max would turn every size into NaN; treat it as no range.
  if (max == min) return 0.0f;
  return (max2 - min2) * std::fabs((current - min) / (max - min));
}

void Beat::OnEnable() {
  BeatDetector::OnBeat.Add(this, &Beat::BeatMusic);
}

void Beat::OnDisable() {
  BeatDetector::OnBeat.Remove(this, &Beat::BeatMusic);
}

void Beat::Start() {
  _particle = GetComponent<engine::fx::ParticleSystem>();
  if (!_particle) return;
  _particle->SetTime(10.0f);
  // Both buffers get the same length, so one particle index serves both. A negative maximum counts
  // as 0.
  const int count = std::max(0, _particle->main.maxParticles);
  _particles.resize(static_cast<size_t>(count));
  _customSize.resize(static_cast<size_t>(count));
  for (float& s : _customSize) s = EffectsRandom::Range(0.1f, 1.0f);
}

void Beat::BeatMusic(float value) {
  engine::fx::ParticleSystem* system = _particle.Get();
  if (!system) return;
  // The running maximum of the quieter values, so loud peaks do not flatten the rest.
  if (value < 0.7f && value > max) max = value;
  const int alive = system->GetParticles(_particles);
  // The clamp comes before the random factor, so a particle can end up below minClamp: 0.1 with a
  // factor of 0.1 gives 0.01.
  const float size = std::clamp(ConvertRange(value, min, max, min2, max2), minClamp, maxClamp);
  for (int i = 0; i < alive; ++i)
    _particles[static_cast<size_t>(i)].startSize = size * _customSize[static_cast<size_t>(i)];
  system->SetParticles(_particles, alive);
}
