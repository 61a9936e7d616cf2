#pragma once
// The developers' level test scene: one level of the Hell zone loaded without the menus,
// with start, unpause and restart buttons and a restart button per checkpoint. Only builds
// with the debug menu register it, so no scene of a release build can name it.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "ui/core/Button.h"
#include "ui/lists/VerticalListView.h"

class DebugManager final : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "DebugManager"; }

  engine::Handle<engine::GameObject> _buttonsContainer;
  engine::Handle<Tarnwick::UI::Button> _startButton, _restartButton, _restartFromCheckpointButton,
      _unpauseButton;
  engine::Handle<Tarnwick::UI::VerticalListView> _listView;
  std::shared_ptr<engine::Prefab> _checkpointButtonTemplate;  // a CheckpointRestartButton
  int Level = 1;                                              // 1-based, of the Hell zone
  std::vector<engine::Vector3> _checkpoints;

  // The scene, its template, and the level it loads when the command line opens it.
  static constexpr const char* SceneName = "DebugLevelTest";
  static constexpr const char* TemplatePath = "UI/DebugLevelTest";
  static int StartLevel;

  // Whether this build carries the scene (configured with the debug menu).
  static bool Enabled();
  // Checkpoint positions by x, the one nearest the start first.
  static std::vector<engine::Vector3> SortedByX(std::vector<engine::Vector3> positions);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // After the level has loaded: the camera, the run record, the buttons and the list.
  void OnLevelLoaded();
  void OnDeath();
  void OnRestart(bool fromCheckpoint);
  void OnPaused(bool paused);
  void Unpause();

 private:
  void ShowRunButtons(bool restart, bool start);
  std::vector<std::function<void()>> _unsubscribe;
};
