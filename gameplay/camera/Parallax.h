#pragma once
// A background layer kept in step with the level camera: it drifts against the run at
// its own speed, rises with the camera by a fraction and wraps its children around.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class PlayerController;

class Parallax : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "Parallax"; }

  float Speed = 0;
  bool OnlyOffset = false;
  float ParallaxOffset = 1;
  float OriginalPositionY = 0;
  float OriginalCameraPositionY = 0;
  engine::Handle<PlayerController> playerController;
  engine::Vector3 StartPosition;
  engine::Handle<engine::Transform> thisTransform;
  std::vector<engine::Handle<engine::Transform>> childTransforms;

  static constexpr float WrapDistance = 20;
  static constexpr float WrapPeriod = 37.808f;

  void Awake() override;
  void OnDisable() override;
  void Update() override;

  // Moves each child by whole periods until it lies within WrapDistance of cameraX.
  void WrapChildren(float cameraX);

 private:
  void OnLevelLoaded();
  float CameraOffset(float cameraY) const;
  bool subscribed_ = false;
};
