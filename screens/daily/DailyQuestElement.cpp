/*
 * Runs one quest slot, switching between a quest view and a countdown view. The controller's slot
 * is the authority and _data is the copy being drawn. Clicks ask the controller for a change, and
 * its StartTimer and QuestChanged events bring the result back. Both events reach every subscribed
 * element, so a handler first compares the event's quest with its own slot. Init must run before
 * the other calls, because it sets the slot number used in that comparison.
 */
#include "screens/daily/DailyQuestElement.h"

#include <cstdio>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "meta/rewards/DailyQuestsController.h"
#include "screens/daily/DailyCalls.h"
#include "screens/daily/DailyQuestsPopup.h"
#include "screens/messages/Dialog.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"
#include "text/localization/LocalizedTexts.h"
#include "ui/views/BaseMessageBox.h"

namespace {

void SetActive(engine::Component* c, bool active) {
  if (c) c->gameObject()->SetActive(active);
}

// Points into the controller's own data, and is null before that data exists or for a slot out of
// range. Callers fetch it anew each time instead of keeping it.
const QuestData* StoredQuest(int slot) {
  auto& data = DailyQuestsController::Data;
  if (!data || slot < 0 || slot >= static_cast<int>(data->Quests.Count())) return nullptr;
  return &data->Quests[slot];
}

}  // namespace

// The constant is in seconds and the text wants minutes: 1800 / 60 gives 30.
std::string DailyQuestElement::SkipButtonText() {
  return Texts::Buttons::SkipTime(kSpeedUpSeconds / 60);
}

// Fractions are cut off and negative times count as zero. 5025.9 becomes 5025 seconds, shown as
// 01:23:45; 90000 seconds, or 25 hours, wraps to 01:00:00.
std::string DailyQuestElement::FormatTime(float seconds) {
  long s = seconds > 0 ? static_cast<long>(seconds) : 0;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02ld:%02ld:%02ld", (s / 3600) % 24, (s / 60) % 60, s % 60);
  return buffer;
}

void DailyQuestElement::Init(int slot) {
  Slot = slot;
  // A second call changes only the slot number. Binding again would run each click and event
  // handler twice.
  if (_inited) return;
  _inited = true;
  engine::Handle<DailyQuestElement> self(this);
  if (auto* b = _changeButton.Get())
    b->Click.Add([self] {
      if (auto* e = self.Get()) e->OnClickChangeButton();
    });
  if (auto* b = _claimButton.Get())
    b->Click.Add([self] {
      if (auto* e = self.Get()) e->OnClaimClick();
    });
  if (auto* b = _speedUpButton.Get())
    b->Click.Add([self] {
      if (auto* e = self.Get()) e->OnSpeedUpClick();
    });
  _startTimerSubscription = DailyQuestsController::StartTimer.Add([self](const QuestData& q) {
    if (auto* e = self.Get()) e->StartTimer(q);
  });
  _changedSubscription =
      DailyQuestsController::QuestChanged.Add([self](const QuestData& oldQuest, const QuestData& newQuest) {
        if (auto* e = self.Get()) e->QuestDataChanged(oldQuest, newQuest);
      });
  _languageSubscription =
      Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Add([self](engine::SystemLanguage) {
        if (auto* e = self.Get())
          if (auto* t = e->_skipButtonText.Get()) t->SetValue(SkipButtonText());
      });
  // UpdateTexts does not write this label, so it is set here and again on a language change.
  if (auto* t = _skipButtonText.Get()) t->SetValue(SkipButtonText());
}

// The events outlive the element, so its handlers are taken out of them, and the countdown and any
// running switch are ended with it.
void DailyQuestElement::OnDestroy() {
  DailyQuestsController::StartTimer.Remove(_startTimerSubscription);
  DailyQuestsController::QuestChanged.Remove(_changedSubscription);
  Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Remove(_languageSubscription);
  if (_timer) _timer->Stop();
  _timer.reset();
  _switch.Kill();
}

// For a waiting quest StartTimer begins an animated switch, and UpdateTexts then asks for the same
// view. With withAnimated false, that second request finishes the animation and shows the
// countdown at once, as wanted when the popup opens.
void DailyQuestElement::SetProgress(const QuestData& quest, bool withAnimated) {
  _data = quest;
  if (quest.IsRefresh()) StartTimer(quest);
  UpdateTexts(withAnimated);
}

void DailyQuestElement::UpdateTexts(bool withAnimated) {
  SetShownQuest(!_data.IsRefresh(), withAnimated ? kSwitchTime : 0);
  // 3 of 5 fills 0.6 of the bar, and 7 of 5 is held at 1 below. A target of zero counts as full,
  // which also avoids dividing by zero.
  const float fraction = _data.Required > 0 ? static_cast<float>(_data.Received) / _data.Required : 1.0f;
  if (auto* bar = _progressBar.Get()) bar->SetClipTopRight({fraction > 1 ? 1 : fraction, 1});
  if (auto* t = _title.Get()) t->SetValue(DailyQuestsPopup::Title(_data));
  if (auto* t = _rewardText.Get()) t->SetValue("<q=Coin> " + std::to_string(_data.Reward));
  // Skip and claim exclude each other through this flag: an unfinished quest can be changed, a
  // finished one claimed. Reaching the target exactly counts as finished.
  const bool inProgress = _data.Received < _data.Required;
  if (auto* t = _process.Get()) {
    t->SetVisible(inProgress);
    t->SetValue(inProgress ? std::to_string(_data.Received) + "/" + std::to_string(_data.Required)
                           : Texts::Messages::Recieved());
  }
  SetActive(_progressBackground.Get(), inProgress);
  SetActive(_progressBar.Get(), inProgress);
  SetActive(_changeButton.Get(), inProgress);
  SetActive(_claimButton.Get(), !inProgress);
}

void DailyQuestElement::StartTimer(const QuestData& quest) {
  // Only this element's slot: an element not shown yet still holds an empty quest, whose
  // kind another slot may hold.
  const QuestData* stored = StoredQuest(Slot);
  if (!stored || !(*stored == quest)) return;
  _data = quest;
  // A countdown already running is stopped before it is replaced, so repeated calls, such as one
  // at each opening, do not leave two of them ending the same wait.
  if (_timer) _timer->Stop();
  engine::Handle<DailyQuestElement> self(this);
  const float seconds = static_cast<float>(quest.RefreshDuration());
  _timer = std::make_unique<::TickTimer>(
      seconds,
      [self] {
        if (auto* e = self.Get()) e->TimerComplete();
      },
      [self](float s) {
        if (auto* e = self.Get()) e->TickTimer(s);
      });
  // Writes the full time immediately; otherwise the label would keep its old text until the first
  // tick.
  TickTimer(seconds);
  _timer->Start();
  SetShownQuest(false, kSwitchTime);
}

void DailyQuestElement::TickTimer(float seconds) {
  if (auto* t = _timerText.Get()) t->SetValue(Texts::Daily::NextAward(FormatTime(seconds)));
}

// Only asks the controller for a quest. The view is not touched here; it is redrawn when
// QuestDataChanged receives the new one.
void DailyQuestElement::TimerComplete() {
  DailyQuestsController::RandomDailyQuest(Slot);
}

void DailyQuestElement::QuestDataChanged(const QuestData& oldQuest, const QuestData& newQuest) {
  // Raised while the slot still holds the quest it replaces.
  const QuestData* stored = StoredQuest(Slot);
  if (!stored || !(*stored == oldQuest)) return;
  // The old wait must not end after the new quest is in, or TimerComplete would draw yet another.
  // If the new quest is itself a wait, SetProgress can start a fresh countdown.
  if (_timer) _timer->Stop();
  _timer.reset();
  SetProgress(newQuest, true);
}

void DailyQuestElement::OnClaimClick() {
  // The controller refuses a quest that is not claimable, so a second tap during the
  // switch to the wait view pays nothing.
  const int reward = _data.Reward;
  // The reward was read before this call, because a StartTimer event raised during it would
  // overwrite _data.
  if (!DailyQuestsController::QuestComplete(Slot)) return;
  // The coins start at the claim button, or at the element if there is none. Without a target icon
  // they fly to their own starting point, so the flight that credits the reward still takes place.
  engine::Vector3 from = _claimButton.Get() ? _claimButton->transform()->position() : transform()->position();
  engine::Vector3 to = DailyQuestsPopup::CoinsTransform ? DailyQuestsPopup::CoinsTransform->position() : from;
  DailyCalls::Out().flyCoins(from, to, reward, nullptr);
  AnalyticsEvents::MissionRewardClaimed();
}

// Goes through three steps: the dialog's positive answer starts the video, and the video's result
// goes to ChangeQuest. The element may disappear during any of them, hence the handle carried
// along.
void DailyQuestElement::OnClickChangeButton() {
  engine::Handle<DailyQuestElement> self(this);
  auto param = Tarnwick::UI::MakeViewParam(Dialog::MessageKey, Texts::Messages::SkipQuest());
  param->Add(Dialog::PositiveKey, Dialog::Action([self] {
               DailyCalls::Out().showVideo(
                   [self](bool success) {
                     if (auto* e = self.Get()) e->ChangeQuest(success);
                   },
                   nullptr);
             }));
  Tarnwick::UI::MessageBoxManager::Open<Dialog>(param);
}

void DailyQuestElement::ChangeQuest(bool success) {
  if (!success) return;
  // Kept before the controller is called, as its events can replace _data and the analytics should
  // name the quest that was skipped.
  const QuestType kind = _data.Type;
  // False when the slot already waits (a second answer for one skip): nothing twice.
  if (!DailyQuestsController::ChangeQuest(Slot)) return;
  SetShownQuest(false, kSwitchTime);
  AnalyticsEvents::MissionSkipped(QuestTypeName(kind));
}

void DailyQuestElement::OnSpeedUpClick() {
  engine::Handle<DailyQuestElement> self(this);
  DailyCalls::Out().showVideo(
      [self](bool success) {
        if (auto* e = self.Get()) e->SpeedUpRefresh(success);
      },
      nullptr);
}

void DailyQuestElement::SpeedUpRefresh(bool success) {
  if (!success) return;
  const QuestData* stored = StoredQuest(Slot);
  // The wait may have ended while the video played. The slot then holds a real quest and there is
  // nothing to shorten.
  if (!stored || !stored->IsRefresh()) return;
  DailyQuestsController::SpeedupRefresh(Slot);
  // stored points at the controller's entry, so reading it after the call picks up what the call
  // changed.
  _data = *stored;
  // Takes the time off the running countdown instead of starting a new one: with 5400 seconds
  // left, 3600 remain.
  if (_timer) _timer->Add(-static_cast<float>(kSpeedUpSeconds));
}

void DailyQuestElement::SetShownQuest(bool enable, float delay) {
  engine::Transform* reward = _rewardContainer.Get();
  engine::Transform* refresh = _refreshContainer.Get();
  if (enable)
    AnimationQuest(reward, refresh, delay);
  else
    AnimationQuest(refresh, reward, delay);
}

// Swaps two containers. With a delay of 0.2 it waits 0.2 seconds, shrinks the old one for 0.2 and
// grows the new one for 0.2, so 0.6 in all. A delay of zero or less swaps them at once.
void DailyQuestElement::AnimationQuest(engine::Transform* show, engine::Transform* hide, float delay) {
  // The previous switch is taken out of the member and completed before a new one starts, so two
  // sequences never scale the same containers against each other.
  engine::Sequence running = std::exchange(_switch, engine::Sequence());
  if (running.IsActive()) running.Complete();
  if (!show || !hide) return;
  if (delay <= 0) {
    hide->gameObject()->SetActive(false);
    // An earlier animated switch may have shrunk this container to zero, and merely activating it
    // would leave it invisible.
    show->SetLocalScale({1, 1, 1});
    show->gameObject()->SetActive(true);
    return;
  }
  show->SetLocalScale({0, 0, 0});
  show->gameObject()->SetActive(true);
  // The hidden container stays active until the sequence ends, and may be destroyed before then,
  // so the callback checks a handle.
  engine::Handle<engine::Transform> hidden(hide);
  _switch = engine::Tweens::Sequence();
  _switch.AppendInterval(delay)
      .Append(engine::TransformTweens::DOScale(hide, 0.0f, delay))
      .Append(engine::TransformTweens::DOScale(show, 1.0f, delay))
      .OnComplete([hidden] {
        if (auto* h = hidden.Get()) h->gameObject()->SetActive(false);
      });
}

void RegisterDailyQuestElement() {
  engine::ComponentRegistry::Register<DailyQuestElement>(
      "DailyQuestElement", [](engine::FieldTable<DailyQuestElement>& t) {
        t.Field("_timerText", &DailyQuestElement::_timerText)
            .Field("_title", &DailyQuestElement::_title)
            .Field("_rewardText", &DailyQuestElement::_rewardText)
            .Field("_process", &DailyQuestElement::_process)
            .Field("_skipButtonText", &DailyQuestElement::_skipButtonText)
            .Field("_progressBar", &DailyQuestElement::_progressBar)
            .Field("_progressBackground", &DailyQuestElement::_progressBackground)
            .Field("_changeButton", &DailyQuestElement::_changeButton)
            .Field("_rewardContainer", &DailyQuestElement::_rewardContainer)
            .Field("_refreshContainer", &DailyQuestElement::_refreshContainer)
            .Field("_claimButton", &DailyQuestElement::_claimButton)
            .Field("_speedUpButton", &DailyQuestElement::_speedUpButton);
      });
}
