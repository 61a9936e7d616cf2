/*
 * Start stores the resting scale and subscribes to the beat; each OnBeat call then eases the
 * current scale towards the swollen or the resting one.
 */
#include "gameplay/effects/BeatLogo.h"

#include "engine/Template.h"
#include "engine/Time.h"
#include "gameplay/music/BeatDetector.h"

void RegisterBeatLogo() {
  engine::ComponentRegistry::Register<BeatLogo>("BeatLogo");
}

void BeatLogo::Start() {
  _transform = transform();
  _startScale = transform()->localScale();
  BeatDetector::OnBeat.Add(this, &BeatLogo::OnBeat);
}

void BeatLogo::OnDisable() {
  BeatDetector::OnBeat.Remove(this, &BeatLogo::OnBeat);
}

void BeatLogo::OnBeat(float value) {
  engine::Transform* t = _transform.Get();
  if (!t) return;
  // The step follows the frame time: at 0.02 s a loud value covers 0.08 of the remaining way and a
  // quiet one 0.04, so swelling is twice as fast as settling.
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 current = t->localScale();
  if (value > 0.5f)
    t->SetLocalScale(
        engine::Vector3::Lerp(current, _startScale + engine::Vector3(0.3f, 0.3f, 0.0f), dt * 4.0f));
  else
    t->SetLocalScale(engine::Vector3::Lerp(current, _startScale, dt * 2.0f));
}
