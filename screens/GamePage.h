#pragma once
// The page that hosts one level run: opened with the level number, it covers the screen
// while the level scene loads and shows the start button when the level is ready. The
// run's HUD (the progress bar and the start button) is the characters popup's to hide
// and show; before the page has them there is nothing to hide.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "screens/views/Page.h"
#include "ui/core/Button.h"

class GamePage final : public Tarnwick::UI::Page {
 public:
  const char* TypeName() const override { return "GamePage"; }
  static constexpr const char* kLevelIndexKey = "LevelIndex";
  static constexpr float kIndicatorZ = -21;

  engine::Handle<Tarnwick::UI::Button> _startButton;
  // The level to load, 1 to 10; an opening without "LevelIndex" keeps the last one.
  int _currentLevel = 1;
  static engine::Handle<GamePage> _instance;

  static engine::Handle<engine::GameObject> ProgressBarObject;
  static engine::Handle<engine::GameObject> StartButtonObject;
  // Hides (true) or shows (false) the progress bar and the start button.
  static void ChangeCharacterPopupEnable(bool isEnable);

  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& viewParam) override;
  void PlayAnimationOpen(Tarnwick::UI::View* previousView) override;

 private:
  engine::Subscription _loadedSub, _startedSub;
};
