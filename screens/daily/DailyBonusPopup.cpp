/*
 * Shows the player's place in the reward calendar and pays the day's reward. On opening, _day is
 * taken from DailyController, and the cells, panel and buttons are drawn from it. A click passes
 * through the three-argument GetReward, which calls the two-argument one once or twice, and the
 * completion callback then runs SetDayClaimed to move calendar and controller on. _busy spans the
 * time from the start of a grant to that callback. _day against the controller's counter decides
 * which video offer is open, so the order in which the two change matters.
 */
#include "screens/daily/DailyBonusPopup.h"

#include <utility>

#include "core/DelayedCall.h"
#include "core/PlayerData.h"
#include "core/TimeManager.h"
#include "engine/Template.h"
#include "meta/characters/CharactersManager.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/rewards/DailyBonusStorage.h"
#include "meta/rewards/DailyController.h"
#include "screens/daily/DailyCalls.h"
#include "services/analytics/AnalyticsEvents.h"
#include "ui/core/InputManager.h"

void DailyBonusPopup::OnCreate() {
  FullscreenPopup::OnCreate();
  // The member is a vector held by value, so the popup works on its own copy of the table from
  // here on.
  Storage = DailyBonusStorage::Instance().Storage;
  // Callbacks hold a handle instead of this: once the popup is gone Get() gives null and a late
  // tap or event does nothing.
  engine::Handle<DailyBonusPopup> self(this);
  auto bind = [self](Tarnwick::UI::Button* b, void (DailyBonusPopup::*action)()) {
    if (b)
      b->Click.Add([self, action] {
        if (auto* p = self.Get()) (p->*action)();
      });
  };
  bind(_claimButton.Get(), &DailyBonusPopup::OnClaimClick);
  bind(_doubleButton.Get(), &DailyBonusPopup::OnDoubleClick);
  bind(_nextDayButton.Get(), &DailyBonusPopup::OnNextDayClick);
  if (auto* info = _dayInfo.Get()) info->CoinsTarget = _coinsIcon;
  _coinsChanged = PlayerData::CoinsChanged.Add([self](int coins) {
    if (auto* p = self.Get()) p->ShowCoins(coins);
  });
  // The label is filled directly here, without waiting for the first change of the balance.
  ShowCoins(PlayerData::Coins());
}

void DailyBonusPopup::OnDestroy() {
  PlayerData::CoinsChanged.Remove(_coinsChanged);
  DelayedCall::Stop(_showClaimButton);
  FullscreenPopup::OnDestroy();
}

void DailyBonusPopup::ShowCoins(int coins) {
  if (auto* t = _coinsText.Get()) t->SetValue(std::to_string(coins));
}

void DailyBonusPopup::SetInputEnabled(bool enabled) {
  if (auto* input = Tarnwick::UI::InputManager::Instance()) input->SetIsInputEnabled(enabled);
}

void DailyBonusPopup::SetEffects(bool on) {
  for (auto* t : {_firework.Get(), _confetti.Get()})
    if (t) t->gameObject()->SetActive(on);
}

// Hiding takes effect at once and ignores time; only showing passes it on to the button.
void DailyBonusPopup::ShowClaimButton(bool shown, float time) {
  auto* b = _claimButton.Get();
  if (!b) return;
  if (shown)
    b->Show(time);
  else
    b->gameObject()->SetActive(false);
}

void DailyBonusPopup::OnOpenStart(const Tarnwick::UI::ViewParamPtr&) {
  ShowClaimButton(false, 0);
  SetEffects(false);
  ShowCoins(PlayerData::Coins());
  _day = DailyController::Day();
  // Drawn before the chest correction below, so the calendar keeps the counter's day while the
  // buttons work from the day before. With the counter at 5 after a chest, cell 5 is drawn as
  // today, then _day becomes 4 and 4 + 1 == 5 brings up the next-day button.
  SetupWindow();
  // Back from a chest opened here: the day before the counter is the one just taken, so
  // the next-day video is offered again. Only this once: a later opening shows the
  // counter's own day, or its claim would pay a day already taken.
  if (_isOpenChest) {
    _day -= 1;
    _isOpenChest = false;
  }
  UpdateButtons();
}

void DailyBonusPopup::OnOpenComplete() {
  // A call left from an earlier opening is stopped first, so that two are not pending together.
  DelayedCall::Stop(_showClaimButton);
  if (!DailyController::CanShowDaily()) {
    ShowClaimButton(false, 0);
    return;
  }
  engine::Handle<DailyBonusPopup> self(this);
  _showClaimButton = DelayedCall::Run(kClaimButtonDelay, [self] {
    // The state is tested again when the delay ends, because a doubled claim may have started or
    // finished in the meantime.
    if (auto* p = self.Get(); p && DailyController::CanShowDaily() && !p->_busy)
      p->ShowClaimButton(true, kClaimButtonTime);
  });
}

void DailyBonusPopup::OnCloseComplete() {
  // Without this the delayed call could bring the claim button up in a popup that has already
  // closed.
  DelayedCall::Stop(_showClaimButton);
}

// Marks the days before _day as claimed and the rest as default, then overwrites the current one
// with Today. For d = 3, cells 0 to 2 are claimed, 3 is today and later ones are default. Cells
// and table may differ in length; the shorter one ends the loop.
void DailyBonusPopup::SetupWindow() {
  const int d = _day;
  for (int i = 0; i < static_cast<int>(Storage.size()) && i < static_cast<int>(_days.size()); ++i) {
    Day* cell = _days[i].Get();
    if (!cell) continue;
    cell->Init(Storage[i]);
    cell->ChangeDayStatus(i < d ? DayStatus::Claimed : DayStatus::Default, i);
  }
  // Past the end of the table there is no current day, so neither the panel nor a Today cell is
  // set.
  if (!HasDay(d)) return;
  if (auto* info = _dayInfo.Get()) info->Init(Storage[d], d);
  if (d < static_cast<int>(_days.size()))
    if (Day* cell = _days[d].Get()) cell->ChangeDayStatus(DayStatus::Today, d);
}

void DailyBonusPopup::UpdateButtons() {
  const int counter = DailyController::Day();
  // The doubled claim is a claim: only while today's reward is still to take, or every
  // opening would hand out the coming day doubled.
  const bool canDouble = _day == counter && DailyController::CanShowDaily() && HasDay(_day);
  if (auto* b = _doubleButton.Get()) b->gameObject()->SetActive(canDouble);
  // Offered only while the counter stands exactly one past _day. With _day 4 and counter 5, day 5
  // is on offer; should the counter reach 6 while _day stays 4, the offer is gone.
  if (auto* b = _nextDayButton.Get()) b->gameObject()->SetActive(_day + 1 == counter && HasDay(_day + 1));
}

// Pays a day once. Storage is indexed unchecked, so day has to be in range; the overload with a
// modificator tests that before it comes here.
void DailyBonusPopup::GetReward(int day, std::function<void()> onComplete) {
  _isOpenChest = false;
  const BonusInfo info = Storage[day];
  switch (info.Type) {
    case BonusType::Character:
      // A character the player already has is not granted again: the case falls through and the
      // day is paid as coins. A doubled character day can therefore give the character first and
      // coins on the second pass.
      if (!CharactersManager::IsCharacterAvailable(info.CharacterType)) {
        CharactersManager::SetCharacterAvailable(info.CharacterType, true);
        AnalyticsEvents::CharacterUnlocked(CharacterTypeName(info.CharacterType), "ByDaily");
        if (onComplete) onComplete();
        break;
      }
      [[fallthrough]];
    case BonusType::Coins:
      if (auto* panel = _dayInfo.Get()) {
        // The panel pays what it shows, so it shows this day while the coins fly.
        panel->_data = info;
        panel->_index = day;
        panel->PlayCoinsAnimation(std::move(onComplete));
      } else if (onComplete) {
        // With no panel the callback still has to run, because the click handlers clear _busy in
        // it.
        onComplete();
      }
      break;
    case BonusType::Booster:
      BoostersManager::Add(info.BoosterType, static_cast<float>(info.BoosterDuration), false);
      if (onComplete) onComplete();
      break;
    case BonusType::Chest:
      OpenChest(1);
      if (onComplete) onComplete();
      break;
  }
  SetEffects(true);
  DailyController::SetLastTimeBonusReward(TimeManager::CurrentTime());
  AnalyticsEvents::DailyBonusClaimed(day);
}

// The flag set here is read by the next OnOpenStart. A modificator of 1 asks for a plain chest, 2
// for a doubled one.
void DailyBonusPopup::OpenChest(int modificator) {
  _isOpenChest = true;
  DailyCalls::Out().openChest(modificator != 1);
  AnalyticsEvents::ChestOpened("DailyBonus");
}

// Doubling is two single grants in a row, except for a chest, which is opened once with the
// doubled flag. For a coin day with modificator 2 the day is paid, the panel plays its doubling,
// half a second passes, the day is paid again, and only then does onComplete run.
void DailyBonusPopup::GetReward(int day, int modificator, std::function<void()> onComplete) {
  if (!HasDay(day)) return;
  if (modificator > 1 && Storage[day].Type == BonusType::Chest) {
    OpenChest(modificator);
    if (onComplete) onComplete();
    return;
  }
  if (modificator <= 1) {
    GetReward(day, std::move(onComplete));
    return;
  }
  engine::Handle<DailyBonusPopup> self(this);
  // The lambdas are mutable so that each can move onComplete on to the next step; the caller's
  // callback goes to the second grant, not the first.
  GetReward(day, [self, day, onComplete = std::move(onComplete)]() mutable {
    DailyBonusPopup* p = self.Get();
    if (!p) return;
    auto second = [self, day, onComplete = std::move(onComplete)]() mutable {
      DelayedCall::Run(kSecondGrantDelay, [self, day, onComplete = std::move(onComplete)]() mutable {
        if (auto* popup = self.Get()) popup->GetReward(day, std::move(onComplete));
      });
    };
    if (auto* panel = p->_dayInfo.Get())
      panel->PlayDoubleReward(std::move(second));
    else
      second();
  });
}

// Moves the view on and then the controller. After day 4, cell 4 is claimed, cell 5 becomes the
// next day and the panel changes to day 5; after the last day the panel is cleared.
void DailyBonusPopup::SetDayClaimed(int day) {
  ShowClaimButton(false, 0);
  if (day < static_cast<int>(_days.size()))
    if (Day* cell = _days[day].Get()) cell->ChangeDayStatus(DayStatus::Claimed, day);
  const int next = day + 1;
  if (next < static_cast<int>(_days.size()) && HasDay(next)) {
    if (Day* cell = _days[next].Get()) cell->ChangeDayStatus(DayStatus::NextDay, next);
    if (auto* info = _dayInfo.Get()) info->AnimatedInit(Storage[next], next);
  } else if (auto* info = _dayInfo.Get()) {
    info->ClearState();
  }
  DailyController::UpdateDay();
  DailyController::SaveLastTimeBonusReward();
  DailyController::SetCanShowDaily(false);
  // Has to come last: it compares _day with the counter and reads CanShowDaily, both of which the
  // calls above are there to update.
  UpdateButtons();
}

void DailyBonusPopup::OnClaimClick() {
  // A second tap before the grant is marked claimed would pay the day twice.
  if (_busy || !DailyController::CanShowDaily() || !HasDay(_day)) return;
  // Set before GetReward, since boosters and chests run the callback within that call. Set
  // afterwards, it would overwrite the callback's reset and leave the buttons dead.
  _busy = true;
  SetInputEnabled(false);
  const int day = _day;
  engine::Handle<DailyBonusPopup> self(this);
  GetReward(day, 1, [self, day] {
    // Outside the handle test, so input comes back even if the popup is gone by then.
    SetInputEnabled(true);
    if (auto* p = self.Get()) {
      p->SetDayClaimed(day);
      p->_busy = false;
    }
  });
}

void DailyBonusPopup::OnDoubleClick() {
  if (_busy || !DailyController::CanShowDaily() || _day != DailyController::Day()) return;
  engine::Handle<DailyBonusPopup> self(this);
  DailyCalls::Out().showVideo(
      [self](bool success) {
        DailyBonusPopup* p = self.Get();
        // All conditions are tested again after the video, because _busy is not held while it
        // plays and the day may have been claimed or changed.
        if (!success || !p || p->_busy || !DailyController::CanShowDaily() ||
            p->_day != DailyController::Day())
          return;
        AnalyticsEvents::VideoWatched("DailyDoubleReward");
        // The claim button may still be waiting to appear; it must not come up during this grant.
        DelayedCall::Stop(p->_showClaimButton);
        p->_busy = true;
        SetInputEnabled(false);
        const int day = p->_day;
        p->GetReward(day, 2, [self, day] {
          SetInputEnabled(true);
          if (auto* popup = self.Get()) {
            popup->SetDayClaimed(day);
            popup->_busy = false;
          }
        });
      },
      nullptr);
}

void DailyBonusPopup::OnNextDayClick() {
  // CanShowDaily is not asked here, as SetDayClaimed has already turned it off for the day just
  // taken. The counter's distance from _day is the test instead.
  if (_busy || _day + 1 != DailyController::Day() || !HasDay(_day + 1)) return;
  engine::Handle<DailyBonusPopup> self(this);
  DailyCalls::Out().showVideo(
      [self](bool success) {
        DailyBonusPopup* p = self.Get();
        if (!success || !p || p->_busy || p->_day + 1 != DailyController::Day() || !p->HasDay(p->_day + 1))
          return;
        if (auto* b = p->_nextDayButton.Get()) b->gameObject()->SetActive(false);
        AnalyticsEvents::VideoWatched("NextDayReward");
        DelayedCall::Stop(p->_showClaimButton);
        p->_busy = true;
        // _day itself is left as it is, so once the counter moves past this day the next-day
        // condition no longer holds and the offer is not repeated.
        const int day = p->_day + 1;
        p->GetReward(day, 1, [self, day] {
          if (auto* popup = self.Get()) {
            popup->SetDayClaimed(day);
            popup->_busy = false;
          }
        });
      },
      nullptr);
}

void RegisterDailyBonusPopup() {
  engine::ComponentRegistry::Register<DailyBonusPopup>(
      "DailyBonusPopup", [](engine::FieldTable<DailyBonusPopup>& t) {
        Tarnwick::UI::FullscreenPopup::AddFields(t);
        t.Field("_days", &DailyBonusPopup::_days)
            .Field("_doubleButton", &DailyBonusPopup::_doubleButton)
            .Field("_claimButton", &DailyBonusPopup::_claimButton)
            .Field("_nextDayButton", &DailyBonusPopup::_nextDayButton)
            .Field("_dayInfo", &DailyBonusPopup::_dayInfo)
            .Field("_coinsText", &DailyBonusPopup::_coinsText)
            .Field("_coinsIcon", &DailyBonusPopup::_coinsIcon)
            .Field("_firework", &DailyBonusPopup::_firework)
            .Field("_confetti", &DailyBonusPopup::_confetti);
      });
}
