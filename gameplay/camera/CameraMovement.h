#pragma once
// The level camera: follows the runner's x exactly and eases its height towards a
// clamped target, so it stays level on the ground and rises only for high passages.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class PlayerController;

class CameraMovement : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "CameraMovement"; }

  engine::Handle<PlayerController> playerController;  // kept for the template; unused
  engine::Handle<engine::Transform> thisTransform;

  // The camera position wanted this frame.
  engine::Vector3 CalculatePosition();
  // The height the camera eases towards for a runner at height py.
  static float TargetHeight(float py, bool running);

  void Awake() override;
  void Update() override;
};
