/*
 * Once LevelManager is initialised, Update puts the camera straight at what CalculatePosition
 * returns. Only the height is smoothed; x is copied from the runner and z is fixed at -10. With no
 * runner the camera stays where it is.
 */
#include "gameplay/camera/CameraMovement.h"

#include "engine/Template.h"
#include "engine/Time.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"

void RegisterCameraMovement() {
  engine::ComponentRegistry::Register<CameraMovement>(
      "CameraMovement", [](engine::FieldTable<CameraMovement>& f) {
        f.Field("playerController", &CameraMovement::playerController);
      });
}

void CameraMovement::Awake() {
  thisTransform = transform();
}

// Heights of 1 or less give 0, 3 gives 3, and 7 gives 5.5, or 6.5 when running is true. The jumps
// at the limits are softened by the Lerp in CalculatePosition.
float CameraMovement::TargetHeight(float py, bool running) {
  if (py > 6.5f) return running ? 6.5f : 5.5f;
  if (py <= 1) return 0;
  return py;
}

engine::Vector3 CameraMovement::CalculatePosition() {
  engine::Transform* runner = LevelManager::PlayerTransform.Get();
  engine::Vector3 own = transform()->position();
  if (!runner) return own;
  engine::Vector3 p = runner->position();
  float t = TargetHeight(p.y, PlayerController::IsGame);
  // At 0.02 s a frame the factor is 0.06, so a gap of 2 units closes by 0.12.
  return {p.x, engine::Mathf::Lerp(own.y, t, 3 * engine::Time::deltaTime()), -10};
}

void CameraMovement::Update() {
  if (!LevelManager::IsInitialized) return;
  transform()->SetPosition(CalculatePosition());
}
