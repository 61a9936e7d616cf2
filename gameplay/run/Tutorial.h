#pragma once
// The game's guided moments: four saved "done" flags, the cutscene flag, and the tools
// the guided moments use to single out one object: the tutorial layer (drawn and touched
// alone through the main UI camera) and the pooled pointing hand.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/SpriteCamera.h"

class HandAnimation;

class Tutorial {
 public:
  static constexpr const char* kIsOverKey = "Tutorial";
  static constexpr const char* kUpgradeKey = "UpgradeTutorial";
  static constexpr const char* kHardModeKey = "HardModeTutorial";
  static constexpr const char* kLeaderboardKey = "LeaderboardShown";

  // Reading gives the cached value (loaded once per process); writing saves the value
  // every time, changed or not, then caches it.
  static bool IsOver();
  static void SetIsOver(bool value);
  static bool IsUpgradeOver();
  static void SetIsUpgradeOver(bool value);
  static bool IsHardModeOver();
  static void SetIsHardModeOver(bool value);
  static bool IsLeaderboardShown();
  static void SetIsLeaderboardShown(bool value);

  // The end-of-tutorial cutscene is running; never saved.
  static bool IsCutscene;

  static void AssignCameraRaycastLayer();
  static void ReleaseCameraRaycastLayer();
  // Moves the object and all its descendants (inactive ones too) onto the tutorial
  // layer, remembering the object's own layer; one layer is remembered at a time.
  static void AssignLayer(engine::GameObject* gameObject);
  // Puts the object and all its descendants on the one remembered layer.
  static void ReleaseLayer(engine::GameObject* gameObject);
  static void ShowHand(engine::Transform* objectTranform, engine::Vector3 offset);
  static void HideHand();

 private:
  static void EnsureLoaded();
  static engine::SpriteCamera* MainGamera();

  static bool _loaded;
  static bool _isOver;
  static bool _isUpgradeOver;
  static bool _isHardModeOver;
  static bool _isLeaderboardShown;
  static int _nativeLayer;
  static bool _raycastLimited;
  static int _savedRaycastMask;
  static engine::Handle<engine::SpriteCamera> _mainCamera;
  static engine::Handle<HandAnimation> _hand;
};
