/*
 * Turns beats into a uniform scale, using a factor measured from the sprite's width once in Awake;
 * beats are heard only while the component is enabled.
 */
#include "gameplay/effects/SpriteShaker.h"

#include "engine/Template.h"
#include "engine/Transform.h"
#include "gameplay/music/BeatDetector.h"

void RegisterSpriteShaker() {
  engine::ComponentRegistry::Register<SpriteShaker>("SpriteShaker");
}

void SpriteShaker::Awake() {
  _sprite = GetComponent<engine::SpriteBase>();
  const float width = _sprite ? _sprite->GetBounds().size().x : 0.0f;
  // 1/3 for sprites 2.3 units wide or wider, 2/3 for 0.66 or narrower.
  _scaleFactor = (engine::Mathf::InverseLerp(2.3f, 0.66f, width) + 1.0f) / 3.0f;
}

void SpriteShaker::OnEnable() {
  BeatDetector::OnBeat.Add(this, &SpriteShaker::OnBeat);
}

void SpriteShaker::OnDisable() {
  BeatDetector::OnBeat.Remove(this, &SpriteShaker::OnBeat);
}

void SpriteShaker::OnBeat(float value) {
  if (value < kBeatThreshold) return;
  // A beat of 0.6 gives a wide sprite (factor 1/3) a scale of 1.2 and a narrow one (2/3) 1.4.
  const float s = _scaleFactor * value + 1.0f;
  transform()->SetLocalScale({s, s, s});
}
