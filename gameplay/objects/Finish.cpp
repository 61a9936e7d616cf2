/*
 * Turns contact with the runner's layer into the static Appear event, and switches its own
 * collider back on at a restart.
 */
#include "gameplay/objects/Finish.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/run/LevelManager.h"

engine::Event<> Finish::Appear{"Finish.Appear"};

void RegisterFinish() {
  engine::ComponentRegistry::Register<Finish>("Finish");
}

void Finish::OnEnable() {
  if (!subscribed_) LevelManager::Restart.Add(this, &Finish::OnRestart);
  subscribed_ = true;
}

void Finish::OnDisable() {
  if (subscribed_) LevelManager::Restart.Remove(this, &Finish::OnRestart);
  subscribed_ = false;
}

// Both enter and stay come here, so Appear can be raised many times for one arrival and listeners
// must cope with repeats.
void Finish::Reached(engine::Collider2D* other) {
  if (other && other->gameObject()->layer() == LayerHelper::Character) Appear.Raise();
}

void Finish::OnTriggerEnter2D(engine::Collider2D* other) {
  Reached(other);
}
void Finish::OnTriggerStay2D(engine::Collider2D* other) {
  Reached(other);
}

void Finish::OnRestart(bool) {
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
}
