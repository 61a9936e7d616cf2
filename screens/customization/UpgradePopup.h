#pragma once
// Raises the current character's upgrade level for coins. Two cards show the character at
// its level and at the next, each with its skin and hearts; at the last level one remains.
// The first upgrade is free and guided by a message and a pointing hand.
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "screens/customization/LevelInfoContainer.h"
#include "screens/views/Popup.h"
#include "text/component/Text.h"
#include "ui/core/AnimatedButton.h"

class CharacterLevel;
class CharacterConfig;

class UpgradePopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "UpgradePopup"; }

  engine::Handle<AnimatedButton> _upgradeButton;
  engine::Handle<Tarnwick::UI::Text> _priceText;
  engine::Handle<LevelInfoContainer> _currentLevelContainer, _nextLevelContainer;
  engine::Handle<engine::GameObject> _nextSprite;

  CharacterLevel* Data() const { return _data; }

  void UpgradeCharacter();
  void UpdateWindow();
  void OnCoinsChanged(int coins);
  void StartTutorial();
  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnOpenComplete() override;
  void OnCloseComplete() override;
  void BackPressed() override;

 private:
  void Unsubscribe();
  CharacterLevel* _data = nullptr;
  const CharacterConfig* _config = nullptr;
  engine::Subscription _changed, _coins;
};
