/*
 * Kills the runner on touch while a run is going and can tint a sprite with the beat. Becoming
 * visible enables the animator and, for ChangeColor, subscribes to the beat. Going out of sight or
 * being disabled unsubscribes, and beatSubscribed_ pairs each Add with one Remove.
 */
#include "gameplay/objects/Killer.h"

#include "engine/Template.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/music/BeatDetector.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"

void RegisterKiller() {
  engine::EnumRegistry::Register<Killer::OnBeatType>(
      {{"None", Killer::OnBeatType::None}, {"ChangeColor", Killer::OnBeatType::ChangeColor}});
  engine::ComponentRegistry::Register<Killer>("Killer", [](engine::FieldTable<Killer>& f) {
    f.Field("beatType", &Killer::beatType).Field("OnBeat", &Killer::OnBeat);
  });
}

float Killer::BeatShade(float value) {
  // A value of 0.3 gives 0.6, 0.8 stays 0.8 and 1.4 gives 1.
  return engine::Mathf::Clamp(value, 0.6f, 1.0f);
}

void Killer::Start() {
  if (beatType == OnBeatType::None) animator = GetComponent<engine::SpriteAnimator>();
}

void Killer::OnBecameVisible() {
  if (auto* a = animator.Get()) a->SetEnabled(true);
  IsVisible = true;
  if (beatType == OnBeatType::ChangeColor) {
    // Looked up at each appearance; without a target object, or a sprite on it, the handle is
    // empty and beats change nothing.
    sprite = OnBeat ? OnBeat->GetComponent<engine::SpriteBase>() : nullptr;
    if (!beatSubscribed_) BeatDetector::OnBeat.Add(this, &Killer::OnBeatValue);
    beatSubscribed_ = true;
  }
}

void Killer::OnBecameInvisible() {
  if (auto* a = animator.Get()) a->SetEnabled(false);
  if (beatSubscribed_) BeatDetector::OnBeat.Remove(this, &Killer::OnBeatValue);
  beatSubscribed_ = false;
  IsVisible = false;
}

void Killer::OnDisable() {
  if (beatSubscribed_) BeatDetector::OnBeat.Remove(this, &Killer::OnBeatValue);
  beatSubscribed_ = false;
}

void Killer::OnBeatValue(float value) {
  if (!IsVisible) return;
  if (auto* s = sprite.Get()) {
    float c = BeatShade(value);
    s->SetColor({c, c, c, 1});
  }
}

void Killer::OnTriggerEnter2D(engine::Collider2D* other) {
  // Death clears IsGame unless GodMode is on, so a second hazard touched right after it does
  // nothing.
  if (!PlayerController::IsGame || !other || other->gameObject()->layer() != LayerHelper::Character) return;
  if (PlayerController* runner = LevelManager::Player.Get()) runner->Death();
}
