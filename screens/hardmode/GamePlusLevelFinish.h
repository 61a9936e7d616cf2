#pragma once
// The popup that ends every hard-mode run: a completed planet moves the run on to the
// next one (the tenth pays the one-off completion bonus), a failed one sends the run back
// to planet 1. Closing it returns to the hard-mode map and unloads the level.
#include <functional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/SimpleSprite.h"
#include "screens/views/Popup.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"

class GamePlusLevelFinish final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "GamePlusLevelFinish"; }
  static constexpr const char* kFailedHead = "GamePlus/Skull";
  static constexpr const char* kWonHead = "GamePlus/SkullWin";
  static constexpr int kLastPlanet = 10;

  // The outward calls, bound to the game's own; tests swap single entries.
  struct Calls {
    std::function<void()> openMapPage;
    std::function<void()> closeGame;
    std::function<void(int)> addScore;
  };
  static Calls& Out();
  static void ResetCallsForTests();

  engine::Handle<Tarnwick::UI::Button> _nextButton;
  engine::Handle<Tarnwick::UI::Text> _levelText;
  engine::Handle<Tarnwick::UI::Text> _infoText;
  engine::Handle<engine::SimpleSprite> _headSprite;
  engine::Handle<engine::GameObject> _firework;

  int _levelIndex = 1;
  float _progress = 0;
  bool _isLevelComplete = false;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnOpenComplete() override;
  void OnCloseComplete() override;

 private:
  void ApplyResult();
  void PayCompletionBonus();
  // The result moves the run once per run, even if the popup is shown again over it.
  bool _resultApplied = false;
};
