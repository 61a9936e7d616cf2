#include "gameplay/objects/Spikes.h"

#include "core/Extensions/TransformExtention.h"
#include "engine/Template.h"
#include "gameplay/music/BeatDetector.h"

void RegisterSpikes() {
  engine::ComponentRegistry::Register<Spikes>("Spikes");
}

void Spikes::OnBecameVisible() {
  if (!subscribed_) BeatDetector::OnBeat.Add(this, &Spikes::OnBeat);
  subscribed_ = true;
}

void Spikes::OnBecameInvisible() {
  if (subscribed_) BeatDetector::OnBeat.Remove(this, &Spikes::OnBeat);
  subscribed_ = false;
}

// A disabled or destroyed trap may never be told it went out of sight.
void Spikes::OnDisable() {
  OnBecameInvisible();
}

void Spikes::OnBeat(float value) {
  Tarnwick::Extensions::EngineObjects::TransformExtention::SetLocalPositionY(transform(), HeightFor(value));
}
