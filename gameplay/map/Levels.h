#pragma once
// The map's list of level nodes in order, the selection, and the unlock actions that
// come from the shop and rewarded videos.
#include <vector>

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "gameplay/map/Level.h"

class Levels : public engine::Behaviour {
 public:
  std::vector<engine::Handle<Level>> _levels;
  engine::Handle<engine::Transform> _hardModeButtonTransform;

  static std::vector<Level*> Data();
  static Level* CurrentSelectLevel() { return _currentSelectLevel.Get(); }
  // Registers this instance and selects the starting node (the main page calls it once).
  void Init();
  void InitLevels();
  void InitLevel(int levelIndex);
  static void SetSelectLevel(Level* level);
  static void SetAvailableLevel(int levelIndex);
  // Node levelIndex, that is the level after levelIndex; an empty sequence past the last.
  static engine::Sequence AnimatedUnlockVideoLevel(int levelIndex, bool isVideoLocked);
  static void UnlockAllLevels();
  static void SetUnlockLevelsAfterSubscription(bool isUnlock);
  std::vector<engine::Transform*> GetLevelsTransform() const;
  void StartSelectLevel();

  void OnDestroy() override;
  const char* TypeName() const override { return "Levels"; }

 private:
  static Level* Node(int position);
  static engine::Handle<Levels> _instance;
  static engine::Handle<Level> _currentSelectLevel;
};
