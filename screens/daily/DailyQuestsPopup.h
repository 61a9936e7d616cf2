#pragma once
// The daily quests popup: the three quest slots side by side, the coin balance the
// claimed coins fly to, and the banner that names each claimed quest.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "meta/rewards/QuestData.h"
#include "screens/daily/DailyQuestElement.h"
#include "screens/daily/QuestInfoBar.h"
#include "screens/views/FullscreenPopup.h"
#include "text/component/Text.h"

class DailyQuestsPopup final : public Tarnwick::UI::FullscreenPopup {
 public:
  const char* TypeName() const override { return "DailyQuestsPopup"; }

  std::vector<engine::Handle<DailyQuestElement>> _dailyQuests;
  // The coin balance: its label and the coin icon the claimed coins fly to.
  engine::Handle<Tarnwick::UI::Text> _coinsText;
  engine::Handle<engine::Transform> _coinsIcon;
  engine::Handle<QuestInfoBar> _infoBar;

  static engine::Handle<engine::Transform> CoinsTransform;
  // Each kind's title given its target.
  static const std::map<QuestType, std::function<std::string(int)>>& LocalizedTitle();
  static std::string Title(const QuestData& quest);

  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;

 private:
  void OnTimeLoaded();
  void ShowCoins(int coins);
  engine::Subscription _timeComplete, _timeFailure, _coinsChanged;
};
