#pragma once
// The pooled pictures of a reward: in a chest reel cell (also the cinema's offers), in the
// daily bonus's "today" panel and in one of its calendar cells. They only draw; the popup
// that hands a reward out grants it. BonusListElement is the reel cell holding one of
// them, and turns a character already held into its coins on screen.
#include <functional>

#include "core/CharacterType.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Sequence.h"
#include "meta/CharacterView.h"
#include "screens/rewards/ChestRewardStorage.h"
#include "text/component/Text.h"
#include "ui/core/Element.h"
#include "ui/core/IRecyclable.h"
#include "ui/lists/ListElement.h"

class Bonus : public Tarnwick::UI::Element, public Tarnwick::UI::IReleasable {
 public:
  const char* TypeName() const override { return "Bonus"; }

  virtual void UpdateInfo(const BonusInfo& info) { (void)info; }
  virtual void InitPositionChest() = 0;
  virtual void InitInfoDayPosition() = 0;
  virtual void InitDayPosition() = 0;
  void OnReleased() override { transform()->SetLocalScale({1, 1, 1}); }

  // The view for a reward of that kind, from the pool: coins, a character (dressed by
  // BonusView::Init), a booster or a chest; null when the pool has no template for it.
  static Bonus* Make(const BonusInfo& info);
  // Back to the pool by its own class.
  static void Release(Bonus* bonus);

 protected:
  static void Place(engine::Transform* t, engine::Vector3 position, float scale);
};

class CoinsBonus final : public Bonus {
 public:
  const char* TypeName() const override { return "CoinsBonus"; }
  engine::Handle<Tarnwick::UI::Text> _rewardText;
  engine::Handle<engine::SpriteBase> _coinsSprite;
  engine::Handle<engine::Transform> _coinsTransform;
  CoinsSpriteName _coinsSpriteName = CoinsSpriteName::Small;

  static std::string SpriteFor(CoinsSpriteName name);

  void Awake() override { _coinsTransform = transform(); }
  void UpdateInfo(const BonusInfo& info) override;
  void InitPositionChest() override;
  void InitInfoDayPosition() override;
  void InitDayPosition() override;
  void OnReleased() override;
  bool LabelShown() const;

 private:
  void ShowLabel(bool shown);
};

class BoosterBonus final : public Bonus {
 public:
  const char* TypeName() const override { return "BoosterBonus"; }
  engine::Handle<Tarnwick::UI::Text> _text;
  int32_t Duration = 5;
  ::BoosterType BoosterType = ::BoosterType::CoinsX2;
  engine::Handle<engine::Transform> _boosterTransform;

  void Awake() override;
  void OnDestroy() override;
  void UpdateInfo(const BonusInfo& info) override;
  void InitPositionChest() override;
  void InitInfoDayPosition() override;
  void InitDayPosition() override;

 private:
  void Render();
  void ShowLabel(bool shown);
  engine::Subscription _languageChanged{};
  bool _subscribed = false;
};

// A character reward: holds a pooled character view between Init and its release.
class BonusView final : public Bonus {
 public:
  const char* TypeName() const override { return "BonusView"; }
  static constexpr engine::Vector3 StartPosition{1.3f, 1.55f, -1};
  static constexpr engine::Vector3 StartLocalScale{0.5f, 0.5f, 0.5f};

  engine::Handle<engine::Transform> _transform;
  engine::Handle<CharacterView> Character;
  CharacterType Type = CharacterType::MusicBoy;

  void Awake() override { _transform = transform(); }
  BonusView* Init(CharacterType type);
  void InitPositionChest() override;
  void InitInfoDayPosition() override;
  void InitDayPosition() override;
  void OnReleased() override;
};

class ChestBonus final : public Bonus {
 public:
  const char* TypeName() const override { return "ChestBonus"; }
  engine::Handle<engine::Transform> _chestTransform;
  void Awake() override { _chestTransform = transform(); }
  void InitPositionChest() override {}
  void InitInfoDayPosition() override;
  void InitDayPosition() override;
};

// Placed like a character reward, but holds no character.
class CharacterBonus final : public Bonus {
 public:
  const char* TypeName() const override { return "CharacterBonus"; }
  engine::Handle<engine::Transform> _characterTransform;
  void Awake() override { _characterTransform = transform(); }
  void InitPositionChest() override;
  void InitInfoDayPosition() override;
  void InitDayPosition() override;
};

class BonusListElement final : public Tarnwick::UI::ListElement, public Tarnwick::UI::IReleasable {
 public:
  const char* TypeName() const override { return "BonusListElement"; }
  static constexpr float kDuplicateDelay = 0.4f;
  static constexpr float kDuplicateStep = 0.4f;
  static constexpr float kCoinsScale = 2.5f;

  engine::Handle<Tarnwick::UI::Text> _duplicateText;
  engine::Handle<Bonus> _bonus;
  ChestBonusInfo _chestBonusInfo;
  engine::Handle<CoinsBonus> _duplicateBonus;

  const ChestBonusInfo& GetChestBonusInfo() const { return _chestBonusInfo; }
  Bonus* RewardView() const { return _bonus.Get(); }
  CoinsBonus* DuplicateView() const { return _duplicateBonus.Get(); }

  void Init(Bonus* bonus, const ChestBonusInfo& info);
  // The character shrinks away and the entry's coins grow in its place; onComplete runs
  // when they stand (1.6 s later).
  void ShowDuplicate(std::function<void()> onComplete);
  // Jumps a running duplicate animation to its end, onComplete included.
  void FinishDuplicate();
  bool IsShowingDuplicate() const { return static_cast<bool>(_onDuplicateDone); }
  void OnReleased() override;
  void OnDestroy() override;

 private:
  void StopDuplicate();
  engine::RoutineHandle _delay;
  engine::Sequence _sequence;
  std::function<void()> _onDuplicateDone;
};
