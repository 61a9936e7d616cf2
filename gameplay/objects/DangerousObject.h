#pragma once
// A block that slides down and up along its own vertical line, timed so that it is at
// the bottom of its travel just as the runner passes under it. It works only while the
// run is on and the runner is within ActiveDistance of it.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class PlayerController;

class DangerousObject : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "DangerousObject"; }

  static constexpr float ActiveDistance = 17;
  // The bottom of the travel stays this far above the ground found below.
  static constexpr float GroundClearance = 1.6f;
  // The ray starts this far below the block, clear of its own collider.
  static constexpr float RayStartBelow = 2;
  // The travel when no ground lies below (a content error; the block still moves).
  static constexpr float DefaultTravel = 4;

  float movementSpeed = 10;
  float slideEndPoint = 10;  // the travel E, measured when it first starts
  float startY = 0;          // world y of the top of the travel
  bool forwardMotion = false;
  bool isRewind = false;
  engine::Handle<engine::Transform> thisTransform;
  engine::Handle<PlayerController> playerController;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Places the block on its swing for the runner's current distance.
  void Rewind(float runnerX, float runnerSpeed);
  // One frame of the swing.
  void Animate(float deltaTime);

 private:
  void OnRestart(bool fromCheckpoint);
  void OnLevelLoaded();
  float Y() const;
  void SetY(float y);
  bool subscribed_ = false;
};
