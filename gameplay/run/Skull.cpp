/*
 * Returns the marker to its pool when a level closes. Each copy subscribes once, on creation, and
 * stays subscribed while pooled, so the close event also reaches markers not in use.
 */
#include "gameplay/run/Skull.h"

#include "engine/Template.h"
#include "gameplay/run/LevelManager.h"
#include "ui/core/Recycler.h"

void RegisterSkull() {
  engine::ComponentRegistry::Register<Skull>("Skull");
}

void Skull::OnCreate() {
  _inPool = true;
  engine::Handle<Skull> self(this);
  _closeStart = LevelManager::CloseStart.Add([self] {
    if (Skull* s = self.Get()) s->OnCloseStart();
  });
}

void Skull::OnDestroy() {
  LevelManager::CloseStart.Remove(_closeStart);
}

void Skull::OnCloseStart() {
  // Never release twice: the pool must hold each piece once.
  if (!_inPool) Tarnwick::UI::Recycler::Release(this);
}
