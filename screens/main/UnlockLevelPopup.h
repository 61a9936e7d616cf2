#pragma once
// Sells one locked level for coins: its text names the level and the price, and OK
// unlocks it when the balance covers the price, or opens the shop when it does not.
#include "engine/Object.h"
#include "screens/views/Popup.h"
#include "text/component/Text.h"
#include "ui/core/AnimatedButton.h"

class UnlockLevelPopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "UnlockLevelPopup"; }

  static constexpr const char* LevelIndex = "LevelIndex";
  static constexpr const char* LevelCost = "LevelCost";

  engine::Handle<Tarnwick::UI::Text> _unlockText;
  engine::Handle<AnimatedButton> _okButton;

  // Kept between openings; each opening with parameters replaces them.
  int _levelIndex = 1;
  int _levelCost = 0;

  void UnlockLevel();

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
};
