/*
 * Declares display components that MainPage drives from outside. While the page is being created
 * it calls Init on the badge controller and Initialize on the coin balance; it switches the shop
 * button on later, when the tutorial state permits. Which badges are wanted is kept behind statics
 * of IndicatorController, so Show and Hide take just a type and need no instance. The coin and
 * booster components hold their event subscriptions as members and override OnDestroy.
 */
#pragma once
// The small display pieces of the main page and some reward popups: the attention badges
// (at most two shown, first in the template's list order), the coin balance with its shop
// button, a level node's three stars and the sliding boosters panel.
#include <map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Sequence.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"
#include "ui/core/Element.h"

// The numbers are written out, so moving a name within the list changes no value. A new badge
// needs a number of its own to stay a distinct key in the state map.
enum class IndicatorType { Cinema = 0, DailyQuests = 1, DailyBonus = 2, FreeChest = 3 };

class AttentionIndicator : public Tarnwick::UI::Element {
 public:
  const char* TypeName() const override { return "AttentionIndicator"; }

  static constexpr float PunchDelay = 5.0f;
  static constexpr float kPunchScale = 2.0f;
  static constexpr float kPunchTime = 0.1f;

  IndicatorType Type = IndicatorType::Cinema;

  bool IsActive() const { return _isActive; }
  void SetIsActive(bool value);
  bool IsAnimationPlaying() const;

  virtual void SetVisible(bool visible);
  void OnDestroy() override;

 private:
  engine::Renderer* MeshRenderer();

  engine::Handle<engine::Renderer> _meshRenderer;
  engine::Sequence _tweenerUp;
  bool _hasTween = false;
  bool _isActive = false;
};

class IndicatorController final : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "IndicatorController"; }

  // Limits the badges shown, not the types wanted. The two are asked for separately, so IsWanted
  // can be true for a type while IsShown is false.
  static constexpr int MaxIndicatorsCount = 2;

  std::vector<engine::Handle<AttentionIndicator>> _indicators;

  void Init();
  static void Show(IndicatorType type);
  static void Hide(IndicatorType type);
  // Whether the type's badge is wanted, and whether it is showing.
  static bool IsWanted(IndicatorType type);
  static bool IsShown(IndicatorType type);
  static void ResetForTests();

 private:
  static void Set(IndicatorType type, bool wanted);
  static void UpdateIndicators();
  // In the order the badges were added: that order decides which two show.
  static std::vector<std::pair<IndicatorType, engine::Handle<AttentionIndicator>>>& Indicators();
  static std::map<IndicatorType, bool>& IndicatorsStates();
};

class CoinsIndicator final : public Tarnwick::UI::Element {
 public:
  const char* TypeName() const override { return "CoinsIndicator"; }

  static constexpr const char* IndicatorSpriteName = "Coin1";
  static constexpr const char* ButtonSpriteName = "Coin";

  engine::Handle<Tarnwick::UI::Text> _valueText;
  engine::Handle<engine::SpriteBase> _iconSprite;
  engine::Handle<Tarnwick::UI::Button> _shopButton;
  // MainPage copies this handle into its static CoinsTransform straight after calling Initialize.
  engine::Handle<engine::Transform> SpriteTransform;

  void Initialize();
  // The button starts disabled. MainPage enables it at opening if the tutorial is over or level 2
  // is still locked; when the cut-scene plays instead, it is enabled at the end of that.
  void EnableButton(bool isEnable);
  bool IsButtonEnabled() const { return _buttonEnabled; }

  void OnDestroy() override;

 private:
  void SetValue(int coins);

  engine::Subscription _coinsSub, _clickSub;
  bool _initialized = false;
  bool _buttonEnabled = false;
};

class StarsViewController final : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "StarsViewController"; }

  static constexpr const char* GoldenStarsKey = "Map/Star";
  static constexpr const char* GreyStarsKey = "Map/Star_grey";

  std::vector<engine::Handle<engine::SpriteBase>> _stars;
  bool _isStartShown = false;
  int _countShownStars = 0;

  void ShowStars(int count);
  void HideStars();

  void Awake() override;
};

class PanelIndicator final : public Tarnwick::UI::Element {
 public:
  const char* TypeName() const override { return "PanelIndicator"; }

  static constexpr float Delay = 0.3f;
  static constexpr engine::Vector3 BoosterPanelHidePosition{0, -0.4f, 0};

  engine::Handle<engine::GameObject> _container;
  engine::Handle<engine::GameObject> _boosterPanel;
  int _bustersCount = 0;
  bool _isBoosterShown = false;

  void InitBoosterState();
  void Awake() override;
  void OnDestroy() override;

 private:
  void Changed(int by);
  void ShowPanel();
  void HidePanel();

  engine::Subscription _addedSub, _removedSub;
  engine::Sequence _move;
};
