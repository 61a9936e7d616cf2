#pragma once
// The daily login bonus: the fifteen-day calendar, the large panel with the reward at
// hand and three buttons: claim, claim doubled for a video, and, right after a claim,
// the next day's reward for a video.
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "meta/rewards/BonusInfo.h"
#include "screens/daily/DailyBonusDay.h"
#include "screens/views/FullscreenPopup.h"
#include "text/component/Text.h"
#include "ui/core/AnimatedButton.h"
#include "ui/core/Button.h"

class DailyBonusPopup final : public Tarnwick::UI::FullscreenPopup {
 public:
  static constexpr float kClaimButtonDelay = 1.5f;
  static constexpr float kClaimButtonTime = 0.3f;
  static constexpr float kSecondGrantDelay = 0.5f;

  const char* TypeName() const override { return "DailyBonusPopup"; }

  std::vector<engine::Handle<Day>> _days;
  engine::Handle<Tarnwick::UI::Button> _doubleButton;
  engine::Handle<::AnimatedButton> _claimButton;
  engine::Handle<Tarnwick::UI::Button> _nextDayButton;
  engine::Handle<InfoDay> _dayInfo;
  // The coin balance: its label and the coin icon the coins fly to.
  engine::Handle<Tarnwick::UI::Text> _coinsText;
  engine::Handle<engine::Transform> _coinsIcon;
  engine::Handle<engine::Transform> _firework;
  engine::Handle<engine::Transform> _confetti;
  engine::RoutineHandle _showClaimButton;
  int _day = 0;
  std::vector<BonusInfo> Storage;
  bool _isOpenChest = false;

  void OnDestroy() override;

  void OnClaimClick();
  void OnDoubleClick();
  void OnNextDayClick();

  // Day d granted once (modificator 1) or twice (2); onComplete runs when it is paid.
  void GetReward(int day, int modificator, std::function<void()> onComplete);
  void SetDayClaimed(int day);
  // A grant is under way: the buttons do nothing until it is marked claimed.
  bool Busy() const { return _busy; }

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnOpenComplete() override;
  void OnCloseComplete() override;

 private:
  void SetupWindow();
  void UpdateButtons();
  void GetReward(int day, std::function<void()> onComplete);
  void OpenChest(int modificator);
  void SetEffects(bool on);
  void ShowClaimButton(bool shown, float time);
  void ShowCoins(int coins);
  static void SetInputEnabled(bool enabled);
  bool HasDay(int day) const { return day >= 0 && day < static_cast<int>(Storage.size()); }

  bool _busy = false;
  engine::Subscription _coinsChanged;
};
