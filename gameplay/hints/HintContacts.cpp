/*
 * Answers two stateless questions about the runner, whom it finds through LevelManager: whether he
 * is past a hint, and whether his enabled colliders overlap the hint's.
 */
#include "gameplay/hints/HintContacts.h"

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"

bool HintContacts::IsBehindRunner(const engine::Transform* hint) {
  const engine::Transform* runner = LevelManager::PlayerTransform.Get();
  // A missing runner or hint counts as not behind.
  return runner && hint && runner->position().x > hint->position().x;
}

namespace {
bool Overlap2D(const engine::Bounds& a, const engine::Bounds& b) {
  const engine::Vector3 a0 = a.min(), a1 = a.max(), b0 = b.min(), b1 = b.max();
  return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y;
}
}  // namespace

bool HintContacts::RunnerOverlaps(const engine::Component* hint) {
  PlayerController* runner = LevelManager::Player.Get();
  if (!hint || !runner) return false;
  // Compares each enabled collider on the hint's own object with those in the runner's whole
  // hierarchy, and stops at the first overlap.
  for (engine::Collider2D* mine : hint->gameObject()->GetComponents<engine::Collider2D>()) {
    if (!mine->enabled()) continue;
    for (engine::Collider2D* theirs : runner->GetComponentsInChildren<engine::Collider2D>())
      if (theirs->enabled() && Overlap2D(mine->bounds(), theirs->bounds())) return true;
  }
  return false;
}
