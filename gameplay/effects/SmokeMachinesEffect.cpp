/*
 * Keeps the child particle systems as a pool and, on a loud beat or a direct call, moves one idle
 * emitter to an offset from the runner and plays it. Start fills the pool and the offset queue
 * before subscribing to beats. The gate and the queue are static, shared with the static entry
 * point, and Update counts the gate down.
 */
#include "gameplay/effects/SmokeMachinesEffect.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "gameplay/music/BeatDetector.h"
#include "gameplay/run/LevelManager.h"

engine::Handle<SmokeMachinesEffect> SmokeMachinesEffect::instance;
// The gate starts closed, so calls in the first half second are dropped.
float SmokeMachinesEffect::_delay = SmokeMachinesEffect::kGateSeconds;
std::deque<int> SmokeMachinesEffect::_queueOffsets;

void RegisterSmokeMachinesEffect() {
  engine::ComponentRegistry::Register<SmokeMachinesEffect>("SmokeMachinesEffect");
}

void SmokeMachinesEffect::Start() {
  instance = this;
  // Assigned afresh because the static queue outlives a level's instance.
  _queueOffsets = {6, 12, 3, 15, 9};
  particleSystems.clear();
  for (engine::Transform* child : transform()->children())
    particleSystems.emplace_back(child->GetComponent<engine::fx::ParticleSystem>());
  systemCount = static_cast<int>(particleSystems.size());
  BeatDetector::OnBeat.Add(this, &SmokeMachinesEffect::OnBeat);
}

void SmokeMachinesEffect::OnDisable() {
  BeatDetector::OnBeat.Remove(this, &SmokeMachinesEffect::OnBeat);
}

void SmokeMachinesEffect::Update() {
  if (_delay >= 0.0f) _delay -= engine::Time::deltaTime();
}

void SmokeMachinesEffect::OnBeat(float value) {
  if (value > kBeatThreshold) StartSmokeMachine();
}

void SmokeMachinesEffect::StartSmokeMachine() {
  SmokeMachinesEffect* self = instance.Get();
  if (!self) return;
  // Looked up on demand and kept until the handle empties, since the runner may not exist yet when
  // Start runs.
  if (!self->playerTransform && engine::GameObject::FindWithTag("Player"))
    self->playerTransform = LevelManager::PlayerTransform;
  engine::Transform* runner = self->playerTransform.Get();
  if (!runner || _delay > 0.0f) return;
  for (auto& handle : self->particleSystems) {
    engine::fx::ParticleSystem* system = handle.Get();
    // Busy emitters are passed over before an offset is taken, so they do not use one up.
    if (!system || system->isPlaying()) continue;
    if (_queueOffsets.empty()) break;
    const int offset = _queueOffsets.front();
    _queueOffsets.pop_front();
    engine::Transform* t = system->transform();
    const engine::Vector3 p = t->position();
    // Follows the runner along x alone; height and depth stay as they were.
    t->SetPosition({runner->position().x + static_cast<float>(offset), p.y, p.z});
    system->Play();
    // Back to the end of the queue: after the first smoke at 6 the order is 12, 3, 15, 9, 6.
    _queueOffsets.push_back(offset);
    break;
  }
  // The gate closes even when every emitter was busy.
  _delay = kGateSeconds;
}
