/*
 * Declares the two views of a daily reward and the helpers that name its picture and label. A
 * calendar cell takes its reward through Init and its look through ChangeDayStatus, in separate
 * calls. The large panel keeps the reward it was last given, and its animations read that copy.
 */
#pragma once
// The daily bonus's calendar cell and its large reward panel.
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Sequence.h"
#include "meta/rewards/BonusInfo.h"
#include "text/component/Text.h"
#include "ui/core/Element.h"

// Decides a cell's label, panels and text colour in Day::ChangeDayStatus.
enum class DayStatus : int32_t { Default = 0, Today = 1, NextDay = 2, Claimed = 3 };

// The picture of a reward in the daily atlas, and the label under it ("" for none).
std::string BonusSpriteName(const BonusInfo& info);
std::string BonusLabel(const BonusInfo& info);

class Day final : public Tarnwick::UI::Element {
 public:
  // Sprite names must match the atlas exactly, including the differing capital at the start of the
  // upper and lower ones.
  static constexpr const char* KeyBlueUpperPanel = "DailyBonusUpperSlot 1";
  static constexpr const char* KeyDarkBlueUpperPanel = "DailyBonusUpperSlot 2";
  static constexpr const char* KeyBlueLowerPanel = "dailyBonusBottomSlot 1";
  static constexpr const char* KeyOrangeLowerPanel = "dailyBonusBottomSlot 2";
  static constexpr const char* KeyGreenLowerPanel = "dailyBonusBottomSlot 3";
  static constexpr engine::Color BlueColor{0.1f, 0.37f, 0.54f, 1};
  static constexpr engine::Color OrangeColor{0.49f, 0.28f, 0.02f, 1};
  static constexpr engine::Color GreenColor{0.04f, 0.36f, 0, 1};

  const char* TypeName() const override { return "Day"; }

  engine::Handle<engine::SpriteBase> _upperSpritePanel;
  engine::Handle<engine::SpriteBase> _lowerSpritePanel;
  engine::Handle<Tarnwick::UI::Text> _day;
  // The reward's picture and amount.
  engine::Handle<engine::SpriteBase> _bonusIcon;
  engine::Handle<Tarnwick::UI::Text> _bonusText;
  // Records the last state given to ChangeDayStatus; assigning it directly does not redraw the
  // cell.
  DayStatus Status = DayStatus::Default;

  void Init(const BonusInfo& info);
  void ChangeDayStatus(DayStatus status, int index);
};

class InfoDay final : public Tarnwick::UI::Element {
 public:
  // Seconds for one half of the swap: shrinking takes this long, and growing back takes it again.
  static constexpr float kScaleTime = 0.3f;
  static constexpr float kDoubleTime = 0.4f;

  const char* TypeName() const override { return "InfoDay"; }

  engine::Handle<Tarnwick::UI::Text> _dayText;
  engine::Handle<Tarnwick::UI::Text> _duplicateText;
  engine::Handle<Tarnwick::UI::Text> _rewardText;
  // Hidden by Init and shown by PlayDoubleReward, which leaves it visible at the end.
  engine::Handle<Tarnwick::UI::Text> _doubleText;
  engine::Handle<engine::Transform> _container;
  engine::Handle<engine::SpriteBase> _bonusIcon;
  // Where the panel's coins fly to: the popup's coin balance.
  engine::Handle<engine::Transform> CoinsTarget;

  // The reward last passed to Init. PlayCoinsAnimation takes its coin count from here.
  BonusInfo _data;
  int _index = 0;

  void Init(const BonusInfo& info, int index);
  // The stored reward and index change halfway through, not at the call, unless _container is
  // empty.
  void AnimatedInit(const BonusInfo& info, int index);
  void PlayDoubleReward(std::function<void()> onComplete);
  void PlayCoinsAnimation(std::function<void()> onComplete);
  void ClearState();
  void OnDestroy() override;

 private:
  // Shared by the swap and the doubling, so starting one ends the other.
  engine::Sequence _animation;
};
