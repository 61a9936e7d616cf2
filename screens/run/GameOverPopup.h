#pragma once
// The paid revival: offered after a death past a checkpoint when no life is left and
// revivals are. Paying restarts the run at the checkpoint; the 10-second ring running out,
// or the back key, ends the run with the end-of-level popup.
#include "engine/Object.h"
#include "engine/render/SpriteBase.h"
#include "screens/run/RadialProgressBar.h"
#include "screens/views/Popup.h"
#include "text/component/Text.h"
#include "ui/core/AnimatedButton.h"

class GameOverPopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "GameOverPopup"; }
  static constexpr const char* kPurchaseType = "LevelRestart";

  engine::Handle<RadialProgressBar> _radialProgressBar;
  engine::Handle<AnimatedButton> _rebornForCoinsButton;
  engine::Handle<Tarnwick::UI::Text> _rebornCostText;
  engine::Handle<engine::SpriteBase> _lightRebornButtonSprite;
  // The price computed at the last opening.
  int _rebornCost = 0;

  // A balance equal to the price is not enough.
  bool IsCanReborn() const;
  // From the first way out (paid, ring run out, back) until the next opening: a second
  // tap or key in the meantime must not pay or end the run twice.
  bool IsLeaving() const { return _leaving; }

  void RebornForCoins();
  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnOpenComplete() override;
  void OnCloseStart() override;
  void BackPressed() override;

 private:
  void GiveUp();
  bool _leaving = false;
  engine::Subscription _timerSub;
};
