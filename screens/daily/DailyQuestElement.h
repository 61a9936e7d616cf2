#pragma once
// One slot of the daily quests popup: the quest with its progress, reward, claim and skip
// buttons, or, while the slot waits for its next quest, a countdown with a speed-up.
// The countdown keeps running while the popup is closed, so a wait that ends brings the
// slot its new quest at once.
#include <memory>
#include <string>

#include "core/TickTimer.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Sequence.h"
#include "meta/rewards/QuestData.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"
#include "ui/core/Element.h"

class DailyQuestElement final : public Tarnwick::UI::Element {
 public:
  static constexpr float kSwitchTime = 0.2f;
  static constexpr int kSpeedUpSeconds = 1800;

  const char* TypeName() const override { return "DailyQuestElement"; }

  engine::Handle<Tarnwick::UI::Text> _timerText;
  engine::Handle<Tarnwick::UI::Text> _title;
  engine::Handle<Tarnwick::UI::Text> _rewardText;
  engine::Handle<Tarnwick::UI::Text> _process;
  engine::Handle<Tarnwick::UI::Text> _skipButtonText;
  engine::Handle<engine::ClippedSprite> _progressBar;
  engine::Handle<engine::SpriteBase> _progressBackground;
  engine::Handle<Tarnwick::UI::Button> _changeButton;
  engine::Handle<engine::Transform> _rewardContainer;
  engine::Handle<engine::Transform> _refreshContainer;
  engine::Handle<Tarnwick::UI::Button> _claimButton;
  engine::Handle<Tarnwick::UI::Button> _speedUpButton;
  QuestData _data;
  std::unique_ptr<::TickTimer> _timer;
  // The slot of the controller this element shows.
  int Slot = 0;

  // Binds the buttons and follows the controller; once, from the popup's creation.
  void Init(int slot);
  void OnDestroy() override;

  void SetProgress(const QuestData& quest, bool withAnimated);
  void UpdateTexts(bool withAnimated);
  void StartTimer(const QuestData& quest);
  void TickTimer(float seconds);
  void TimerComplete();
  void QuestDataChanged(const QuestData& oldQuest, const QuestData& newQuest);

  void OnClaimClick();
  void OnClickChangeButton();
  void ChangeQuest(bool success);
  void OnSpeedUpClick();
  void SpeedUpRefresh(bool success);

  void SetShownQuest(bool enable, float delay);
  void AnimationQuest(engine::Transform* show, engine::Transform* hide, float delay);

  // "hh:mm:ss" of a number of seconds, the hours within a day.
  static std::string FormatTime(float seconds);
  static std::string SkipButtonText();

 private:
  bool _inited = false;
  engine::Sequence _switch;
  engine::Subscription _languageSubscription;
  engine::Subscription _startTimerSubscription;
  engine::Subscription _changedSubscription;
};
