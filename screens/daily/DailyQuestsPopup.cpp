/*
 * Fills the quest slots from the controller's data and keeps the coin label current. Creation
 * gives the elements their slot numbers and subscribes to the time and coin events. Opening the
 * popup, or the end of a time load, passes the stored quests to the elements. After that the
 * elements follow the controller themselves.
 */
#include "screens/daily/DailyQuestsPopup.h"

#include "core/PlayerData.h"
#include "core/TimeManager.h"
#include "engine/Template.h"
#include "meta/MetaHooks.h"
#include "meta/rewards/DailyQuestsController.h"
#include "text/catalogue/Texts.h"

// Static so that a quest element can find the coin icon without knowing its popup; OnCreate sets
// it.
engine::Handle<engine::Transform> DailyQuestsPopup::CoinsTransform;

const std::map<QuestType, std::function<std::string(int)>>& DailyQuestsPopup::LocalizedTitle() {
  // Built once, but holding functions and not finished strings, so the text is asked for at each
  // lookup with the quest's own target.
  static const std::map<QuestType, std::function<std::string(int)>> titles = {
      {QuestType::DailyCoinsCount, [](int n) { return Texts::Daily::CoinsCount(n); }},
      {QuestType::DailyStarsCount, [](int n) { return Texts::Daily::StarsCount(n); }},
      {QuestType::DailyJumps, [](int n) { return Texts::Daily::Jumps(n); }},
      {QuestType::DailyLevelsComplete, [](int n) { return Texts::Daily::LevelsComplete(n); }},
      {QuestType::DailyJetPackFly, [](int n) { return Texts::Daily::JetPackFly(n); }},
      {QuestType::DailyGravityReverse, [](int n) { return Texts::Daily::GravityReverse(n); }},
      {QuestType::DailyLongJumps, [](int n) { return Texts::Daily::LongJumps(n); }},
  };
  return titles;
}

std::string DailyQuestsPopup::Title(const QuestData& quest) {
  auto it = LocalizedTitle().find(quest.Type);
  // A kind missing from the table gives an empty title instead of an error.
  return it == LocalizedTitle().end() ? std::string() : it->second(quest.Required);
}

void DailyQuestsPopup::OnCreate() {
  FullscreenPopup::OnCreate();
  engine::Handle<DailyQuestsPopup> self(this);
  auto loaded = [self] {
    if (auto* p = self.Get()) p->OnTimeLoaded();
  };
  _timeComplete = TimeManager::LoadTimeComplete.Add(loaded);
  // A failed load redraws as well, so the slots show whatever quests the controller holds.
  _timeFailure = TimeManager::LoadTimeFailure.Add(loaded);
  _coinsChanged = PlayerData::CoinsChanged.Add([self](int coins) {
    if (auto* p = self.Get()) p->ShowCoins(coins);
  });
  // The index becomes the element's slot, so the order of _dailyQuests has to follow the
  // controller's quests. It must be set before OnTimeLoaded, as StartTimer compares against that
  // slot.
  for (int i = 0; i < static_cast<int>(_dailyQuests.size()); ++i)
    if (auto* e = _dailyQuests[i].Get()) e->Init(i);
  if (auto* bar = _infoBar.Get()) bar->Init();
  CoinsTransform = _coinsIcon;
  ShowCoins(PlayerData::Coins());
}

void DailyQuestsPopup::OnDestroy() {
  TimeManager::LoadTimeComplete.Remove(_timeComplete);
  TimeManager::LoadTimeFailure.Remove(_timeFailure);
  PlayerData::CoinsChanged.Remove(_coinsChanged);
  FullscreenPopup::OnDestroy();
}

void DailyQuestsPopup::ShowCoins(int coins) {
  if (auto* t = _coinsText.Get()) t->SetValue(std::to_string(coins));
}

// Does nothing until the controller has data. Elements and quests are paired by index up to the
// shorter list, and elements beyond it are left as they are. Passing false makes the views switch
// without animation.
void DailyQuestsPopup::OnTimeLoaded() {
  auto& data = DailyQuestsController::Data;
  if (!data) return;
  for (int i = 0; i < static_cast<int>(_dailyQuests.size()) && i < static_cast<int>(data->Quests.Count());
       ++i)
    if (auto* e = _dailyQuests[i].Get()) e->SetProgress(data->Quests[i], false);
}

void DailyQuestsPopup::OnOpenStart(const Tarnwick::UI::ViewParamPtr&) {
  // The hook is optional and is called only if one has been set.
  if (auto& hide = MetaHooks::Get().HideIndicator) hide("DailyQuests");
  ShowCoins(PlayerData::Coins());
  // Redrawn at every opening, since progress may have changed while the popup was closed.
  OnTimeLoaded();
}

void RegisterDailyQuestsPopup() {
  engine::ComponentRegistry::Register<DailyQuestsPopup>(
      "DailyQuestsPopup", [](engine::FieldTable<DailyQuestsPopup>& t) {
        Tarnwick::UI::FullscreenPopup::AddFields(t);
        t.Field("_dailyQuests", &DailyQuestsPopup::_dailyQuests);
        t.Field("_coinsText", &DailyQuestsPopup::_coinsText)
            .Field("_coinsIcon", &DailyQuestsPopup::_coinsIcon)
            .Field("_infoBar", &DailyQuestsPopup::_infoBar);
      });
}
