#include "gameplay/objects/DangerousObject.h"

#include <algorithm>
#include <cmath>

#include "core/Extensions/TransformExtention.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"

using Tarnwick::Extensions::EngineObjects::TransformExtention;

void RegisterDangerousObject() {
  engine::ComponentRegistry::Register<DangerousObject>(
      "DangerousObject", [](engine::FieldTable<DangerousObject>& f) {
        f.Field("movementSpeed", &DangerousObject::movementSpeed);
      });
}

void DangerousObject::Start() {
  thisTransform = transform();
  startY = transform()->position().y;
  const engine::Vector3 p = transform()->position();
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(
      {p.x, p.y - RayStartBelow}, {0, -1}, engine::Physics2D::Infinity, engine::Physics2D::AllLayers);
  slideEndPoint = hit ? std::fabs(startY - hit.point.y - GroundClearance) : DefaultTravel;
  LevelManager::Restart.Add(this, &DangerousObject::OnRestart);
  LevelManager::OnLoaded.Add(this, &DangerousObject::OnLevelLoaded);
  subscribed_ = true;
}

void DangerousObject::OnDestroy() {
  if (!subscribed_) return;
  LevelManager::Restart.Remove(this, &DangerousObject::OnRestart);
  LevelManager::OnLoaded.Remove(this, &DangerousObject::OnLevelLoaded);
  subscribed_ = false;
}

void DangerousObject::OnLevelLoaded() {
  playerController = LevelManager::Player;
}

float DangerousObject::Y() const {
  return transform()->position().y;
}

void DangerousObject::SetY(float y) {
  TransformExtention::SetPositionY(transform(), y);
}

void DangerousObject::Update() {
  if (!LevelManager::IsInitialized || !PlayerController::IsGame) return;
  // A block that started after the level's load has not heard of the runner yet.
  if (!playerController) playerController = LevelManager::Player;
  PlayerController* runner = playerController.Get();
  if (!runner) return;
  const float runnerX = runner->transform()->position().x;
  if (std::fabs(runnerX - transform()->position().x) > ActiveDistance) return;
  if (!isRewind) {
    Rewind(runnerX, runner->Speed);
  } else {
    Animate(engine::Time::deltaTime());
  }
}

void DangerousObject::Rewind(float runnerX, float runnerSpeed) {
  const float e = slideEndPoint;
  isRewind = true;
  if (e <= 0 || runnerSpeed <= 0) {
    forwardMotion = true;
    SetY(startY - std::max(e, 0.0f));
    return;
  }
  // The path the block covers while the runner closes the distance, folded onto the travel.
  const float d = std::fabs(runnerX - transform()->position().x) / runnerSpeed * movementSpeed;
  const long n = static_cast<long>(d / e);
  const float r = d - e * static_cast<float>(n);
  if (n % 2 == 0) {
    forwardMotion = true;
    SetY(startY - e + r);
  } else {
    forwardMotion = false;
    SetY(startY - r);
  }
}

void DangerousObject::Animate(float deltaTime) {
  const float bottom = startY - slideEndPoint;
  if (slideEndPoint <= 0) return;
  // The part of a step that passes an end is carried back the other way, so the swing
  // keeps the period its phase was set for and never leaves the travel.
  float y = Y() + (forwardMotion ? -1.0f : 1.0f) * movementSpeed * deltaTime;
  for (int guard = 0; guard < 8 && (y < bottom || y > startY); ++guard) {
    if (y < bottom) {
      y = bottom + (bottom - y);
      forwardMotion = false;
    } else {
      y = startY - (y - startY);
      forwardMotion = true;
    }
  }
  SetY(std::clamp(y, bottom, startY));
}

void DangerousObject::OnRestart(bool) {
  // Back to the top in world space (the level root is not at the origin), then wait for
  // the runner to come within range again.
  if (thisTransform) SetY(startY);
  forwardMotion = false;
  isRewind = false;
}
