#pragma once
// The level counters of the game page: the coin balance with the run's coins beside it,
// and the row of the level's three stars.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/SimpleSprite.h"
#include "text/component/Text.h"
#include "ui/core/Element.h"

class GameCoinsIndicator : public Tarnwick::UI::Element {
 public:
  const char* TypeName() const override { return "GameCoinsIndicator"; }
  engine::Handle<Tarnwick::UI::Text> _valueText;
  engine::Handle<Tarnwick::UI::Text> _additionalCoinsText;
  engine::Handle<engine::SimpleSprite> _icon;
  // Where coins fly to in a level.
  static engine::Handle<engine::Transform> IconTransform;

  // Called once by the page when it is created.
  void Initialize();
  void OnDestroy() override;

  void OnBalanceChanged(int balance);
  void OnRunCoinsChanged(int coins);

 private:
  void Layout();
  engine::Subscription _balanceSub, _runSub;
};

class StarsView : public Tarnwick::UI::Element {
 public:
  const char* TypeName() const override { return "StarsView"; }
  static constexpr const char* kHeld = "GoldenStar";
  static constexpr const char* kMissing = "GoldenStarPlaceholder";
  std::vector<engine::Handle<engine::SimpleSprite>> _stars;

  void Awake() override;
  void OnDestroy() override;
  void Draw();

 private:
  void Unfollow();
  engine::Subscription _loadedSub, _closeSub, _collectedSub, _restartSub;
  bool _following = false;
};
