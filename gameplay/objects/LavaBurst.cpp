/*
 * Scrolls the child vents left each frame and bursts a random one on loud beats. OnEnable collects
 * the children's animators, and BeatMusic picks an index into that list for Burst to play. Update
 * moves the children independently of the beat.
 */
#include "gameplay/objects/LavaBurst.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "gameplay/effects/EffectsRandom.h"
#include "gameplay/music/BeatDetector.h"

void RegisterLavaBurst() {
  engine::ComponentRegistry::Register<LavaBurst>("LavaBurst", [](engine::FieldTable<LavaBurst>& f) {
    f.Field("Delay", &LavaBurst::Delay).Field("MoveSpeed", &LavaBurst::MoveSpeed);
  });
}

void LavaBurst::OnEnable() {
  if (!subscribed_) BeatDetector::OnBeat.Add(this, &LavaBurst::BeatMusic);
  subscribed_ = true;
  // Rebuilt at each enable, so enabling again does not list the vents twice.
  _animators.clear();
  for (engine::Transform* child : transform()->children())
    _animators.emplace_back(child->gameObject()->GetComponent<engine::SpriteAnimator>());
}

void LavaBurst::OnDisable() {
  if (subscribed_) BeatDetector::OnBeat.Remove(this, &LavaBurst::BeatMusic);
  subscribed_ = false;
}

void LavaBurst::BeatMusic(float value) {
  // The wait runs down on quiet beats too, so this must come before the return below. With Delay 1
  // and frames of 0.02 s, the next burst can come after about 50 calls.
  currentDelay -= engine::Time::deltaTime();
  if (value <= BurstThreshold || currentDelay > 0 || _animators.empty()) return;
  currentDelay = Delay;
  const int count = static_cast<int>(_animators.size());
  // Range includes its upper end; that draw belongs to the last vent.
  const int index = std::min(count - 1, static_cast<int>(EffectsRandom::Range(0, static_cast<float>(count))));
  Burst(index);
}

void LavaBurst::Burst(int index) {
  if (index < 0 || index >= static_cast<int>(_animators.size())) return;
  // A vent without an animator has nothing to play: the burst is skipped.
  engine::SpriteAnimator* animator = _animators[static_cast<size_t>(index)].Get();
  if (!animator) return;
  animator->Play();
  if (auto* renderer = animator->gameObject()->GetComponent<engine::Renderer>()) renderer->SetEnabled(true);
}

void LavaBurst::Update() {
  const float step = MoveSpeed * engine::Time::deltaTime();
  for (engine::Transform* child : transform()->children()) {
    engine::Vector3 p = child->localPosition();
    p.x -= step;
    // From -17.95 a step of 0.1 gives -18.05, which becomes exactly 18: the overshoot is dropped.
    if (p.x <= LeftEdge) p.x = RightEdge;
    child->SetLocalPosition(p);
  }
}
