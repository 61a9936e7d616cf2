/*
 * Runs the level elements that act on the runner at a touch: one kind throws it higher, the other
 * turns gravity over. A touch disables the element's collider, and the LevelManager restart event
 * enables it again, so the object stays subscribed while it is enabled. Update only animates the
 * arrow of the gravity kind.
 */
#include "gameplay/objects/AdditionalElements.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "gameplay/effects/BeatLinesAnimation.h"
#include "gameplay/objects/Coin.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"
#include "meta/rewards/DailyQuestsController.h"

void RegisterAdditionalElements() {
  engine::EnumRegistry::Register<ElementType>(
      {{"Trampoline", ElementType::Trampoline}, {"GravityReverse", ElementType::GravityReverse}});
  engine::ComponentRegistry::Register<AdditionalElements>(
      "AdditionalElements", [](engine::FieldTable<AdditionalElements>& f) {
        f.Field("_type", &AdditionalElements::_type)
            .Field("_collider", &AdditionalElements::_collider)
            .Field("_animator", &AdditionalElements::_animator)
            .Field("_fx", &AdditionalElements::_fx)
            .Field("_arrowSprite", &AdditionalElements::_arrowSprite)
            .Field("_scale", &AdditionalElements::_scale);
      });
}

void AdditionalElements::Trampoline(PlayerController* player) {
  if (!player) return;
  // Put the exact value back: multiplying and dividing by 1.3 in float drifts.
  const float height = player->JumpHeight;
  // Jumping has to run while the raised height is in place: a height of 3 counts as 3.9 for this
  // jump.
  player->JumpHeight = height * kTrampolineFactor;
  player->Jumping(true);
  player->JumpHeight = height;
  DailyQuestsController::IncreaseValue(QuestType::DailyLongJumps, 1);
}

void AdditionalElements::GravityReverse(PlayerController* player) {
  if (!player) return;
  // Drops the vertical speed so that a fall doesn't carry on against the new gravity; the
  // horizontal speed stays.
  if (auto* rb = player->rigidbody2DComp.Get()) rb->SetVelocity({rb->velocity().x, 0});
  engine::Transform* t = player->transform();
  engine::Vector3 s = t->localScale();
  t->SetLocalScale({s.x, -s.y, 1});
  DailyQuestsController::IncreaseValue(QuestType::DailyGravityReverse, 1);
  // Both signs flip together with the mirrored y scale, so a second reversal brings back the first
  // state.
  player->Gravity = -player->Gravity;
  player->jumpFactor = -player->jumpFactor;
  // Tested after the flip: a jumpFactor of -1 has just become 1 and plays "down".
  if (player->jumpFactor > 0)
    BeatLinesAnimation::Animate("down", engine::Color{122 / 255.0f, 255 / 255.0f, 23 / 255.0f, 140 / 255.0f});
  else
    BeatLinesAnimation::Animate("up", engine::Color{113 / 255.0f, 208 / 255.0f, 255 / 255.0f, 140 / 255.0f});
}

void AdditionalElements::OnEnable() {
  // The flag keeps one subscription per object, so a restart is handled once.
  if (subscribed_) return;
  LevelManager::Restart.Add(this, &AdditionalElements::OnRestart);
  subscribed_ = true;
}

void AdditionalElements::OnDisable() {
  if (!subscribed_) return;
  LevelManager::Restart.Remove(this, &AdditionalElements::OnRestart);
  subscribed_ = false;
}

void AdditionalElements::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->gameObject()->CompareTag("Player")) return;
  // Two runner colliders entering in one step must not flip gravity twice.
  engine::Collider2D* own = _collider.Get();
  if (own && !own->enabled()) return;
  if (_type == ElementType::GravityReverse) {
    GravityReverse(PlayerController::Instance.Get());
  } else {
    Trampoline(LevelManager::Player.Get());
    if (auto* a = _animator.Get()) a->Play();
    if (auto* fx = _fx.Get()) fx->Stop();
  }
  if (own) own->SetEnabled(false);
}

void AdditionalElements::OnRestart(bool) {
  // Both kinds become usable again; the steps below only reset the trampoline's animation and
  // effect.
  if (auto* c = _collider.Get()) c->SetEnabled(true);
  if (_type != ElementType::Trampoline) return;
  if (auto* a = _animator.Get()) a->SetFrame(0);
  if (auto* fx = _fx.Get()) fx->Play();
}

void AdditionalElements::Update() {
  if (_type != ElementType::GravityReverse || !_isVisible) return;
  engine::SpriteBase* arrow = _arrowSprite.Get();
  if (!arrow) return;
  // At 60 frames a second each frame closes about 8% of the gap to the target; the clamp below
  // keeps a long frame from overshooting.
  const float t = engine::Time::deltaTime() * 5;
  const float target = _scale ? 0.8f : 1.2f;
  engine::Vector3 s =
      engine::Vector3::Lerp(arrow->scale(), {target, target, target}, engine::Mathf::Clamp01(t));
  arrow->SetScale(s);
  // The scale only nears its target, so the turn comes 0.05 early: shrinking toward 0.8 ends below
  // 0.85, and growing toward 1.2 ends above 1.15.
  _scale = _scale ? s.x >= 0.85f : s.x > 1.15f;
}
