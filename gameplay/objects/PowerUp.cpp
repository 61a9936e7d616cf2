/*
 * Switches the runner's static power flags on contact, then hides the pick-up. It listens to
 * LevelManager::Restart from its first Start on, and a restart shows it again. started_ and
 * subscribed_ keep that to one subscription at a time.
 */
#include "gameplay/objects/PowerUp.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "gameplay/music/MusicManager.h"
#include "gameplay/objects/Coin.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"
#include "meta/rewards/DailyQuestsController.h"

void RegisterPowerUp() {
  engine::EnumRegistry::Register<PowerUpType>(
      {{"JetPack", PowerUpType::JetPack}, {"SkateBoard", PowerUpType::SkateBoard}});
  engine::ComponentRegistry::Register<PowerUp>("PowerUp", [](engine::FieldTable<PowerUp>& f) {
    f.Field("Type", &PowerUp::Type).Field("_enable", &PowerUp::_enable);
  });
}

void PowerUp::Start() {
  started_ = true;
  // The enable that came before Start returned early because started_ was still false, so the
  // subscription is made here.
  OnEnable();
}

void PowerUp::OnEnable() {
  // Subscribes from the first start on, and again whenever it is re-enabled after that.
  if (!started_ || subscribed_) return;
  LevelManager::Restart.Add(this, &PowerUp::OnRestart);
  subscribed_ = true;
}

void PowerUp::OnDisable() {
  if (!subscribed_) return;
  LevelManager::Restart.Remove(this, &PowerUp::OnRestart);
  subscribed_ = false;
}

void PowerUp::SetShown(bool shown) {
  // Only the renderer and the box are switched off; the object stays enabled, so it keeps its
  // Restart subscription and can come back.
  if (auto* r = GetComponent<engine::Renderer>()) r->SetEnabled(shown);
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(shown);
}

void PowerUp::OnTriggerEnter2D(engine::Collider2D* other) {
  // The layer matrix lets only the runner touch level objects, so any contact is the runner.
  if (!other) return;
  PlayerController* runner = LevelManager::Player.Get();
  if (Type == PowerUpType::JetPack) {
    PlayerController::IsFlyCharacter = _enable;
    if (PlayerController::IsFlyCharacter) DailyQuestsController::IncreaseValue(QuestType::DailyJetPackFly, 1);
  } else if (Type == PowerUpType::SkateBoard) {
    PlayerController::IsSlowMotion = _enable;
    // Needed when switching off as well: braking may have left Speed at 0.4 of OriginalSpeed, and
    // PlayerController::Update recomputes it only in slow motion.
    if (runner) {
      runner->currentPitch = 1;
      runner->Speed = runner->OriginalSpeed;
    }
    MusicManager::ChangePitch(1);
  }
  SetShown(false);
  // Stops a rise or fall but keeps the x speed, since PlayerController::IsDeath counts steps with
  // almost none towards a death.
  if (runner)
    if (auto* rb = runner->rigidbody2DComp.Get()) rb->SetVelocity({rb->velocity().x, 0});
}

void PowerUp::OnRestart(bool) {
  SetShown(true);
}
