/*
 * Pays coins for the time since a saved date, once as they are or multiplied after a video.
 * IsCanShow loads the date and works out the reward into static fields, which the popup then shows
 * and pays, so it has to run before the popup opens. Both buttons end in Pay, which pays at most
 * once per opening and moves the saved date to now.
 */
#include "screens/rewards/OfflineRewardPopup.h"

#include <cmath>

#include "core/Clock.h"
#include "core/MainThreadHelper.h"
#include "core/PlayerData.h"
#include "core/PrefsSerializer.h"
#include "core/TimeManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/Template.h"
#include "platform/ads/AdvertisementsController.h"
#include "screens/messages/MonologHelper.h"
#include "services/analytics/AnalyticsEvents.h"

using Tarnwick::DateTime;

DateTime OfflineRewardPopup::_lastDateInGame;
bool OfflineRewardPopup::_isFirstSession = false;
// -1 means nothing is owed, as after too short an absence or with no saved date.
int OfflineRewardPopup::_reward = -1;
bool OfflineRewardPopup::_wasShown = false;

void OfflineRewardPopup::ResetForTests() {
  _lastDateInGame = DateTime::MinValue();
  _isFirstSession = false;
  _reward = -1;
  _wasShown = false;
}

void OfflineRewardPopup::SaveLastDate() {
  _lastDateInGame = TimeManager::CurrentTime();
  PrefsSerializer::Save(KeyLastDateInGame, _lastDateInGame);
}

// Not a plain query: with no date stored it saves the current time, which starts the first wait,
// and it recalculates the reward on each call until the popup has been shown.
bool OfflineRewardPopup::IsCanShow() {
  if (_wasShown) return false;
  if (engine::PlayerPrefs::HasKey(KeyLastDateInGame)) {
    _lastDateInGame = PrefsSerializer::Load<DateTime>(KeyLastDateInGame, DateTime::MinValue());
    _isFirstSession = false;
  } else {
    SaveLastDate();
    _isFirstSession = true;
  }
  _reward = CalculateReward();
  return !_isFirstSession && _reward != -1;
}

int OfflineRewardPopup::CalculateReward() {
  // Zero ticks stand for no date. Counting from there would make the absence look centuries long
  // and pay the maximum.
  if (_lastDateInGame.Ticks == 0) return -1;
  const int64_t ticks = TimeManager::CurrentTime().Ticks - _lastDateInGame.Ticks;
  // Single precision on purpose: a day is then exactly 200 coins.
  const float hours =
      static_cast<float>(static_cast<double>(ticks) / (3600.0 * Tarnwick::Clock::kTicksPerSecond));
  if (hours < MinTimeRewardH) return -1;
  const float coins = hours * Reward1H;
  // The cap is applied while the value is still a float, so a huge absence never reaches the cast
  // to int. Below the cap the cast drops any part of a coin.
  if (coins > MaxReward2D) return MaxReward2D;
  return static_cast<int>(coins);
}

void OfflineRewardPopup::OnCreate() {
  Popup::OnCreate();
  engine::Handle<OfflineRewardPopup> self(this);
  if (auto* b = _claimButton.Get())
    b->Click.Add([self] {
      if (OfflineRewardPopup* p = self.Get()) p->Pay(1);
    });
  if (auto* b = _videoButton.Get())
    b->Click.Add([self] {
      if (OfflineRewardPopup* p = self.Get()) p->OnVideo();
    });
  // The function is static and is removed by the same address in OnDestroy, so there is no
  // subscription to store.
  Tarnwick::MainThreadHelper::Quit.Add(&OfflineRewardPopup::SaveLastDate);
}

void OfflineRewardPopup::OnDestroy() {
  Tarnwick::MainThreadHelper::Quit.Remove(&OfflineRewardPopup::SaveLastDate);
  Popup::OnDestroy();
}

void OfflineRewardPopup::OnOpenStart(const Tarnwick::UI::ViewParamPtr&) {
  // Set on opening and not in IsCanShow, so asking does not use up the one showing. The two flags
  // below belong to a single opening and start afresh each time.
  _wasShown = true;
  _paid = false;
  _videoPending = false;
  const int shown = std::max(_reward, 0);
  if (auto* t = _videoButtonText.Get())
    t->SetValue("4x " + std::to_string(kVideoFactor * shown) + " <q=Coin>");
  if (auto* t = _claimButtonText.Get()) t->SetValue(std::to_string(shown) + " <q=Coin>");
}

void OfflineRewardPopup::Pay(int factor) {
  if (_paid) return;
  // Set before any coins move, so a second click, or a video that ends after a plain claim, finds
  // the reward already paid.
  _paid = true;
  // Opened with nothing owed (-1), it pays nothing rather than take coins away.
  if (_reward > 0) {
    const int coins = factor * _reward;
    PlayerData::SetCoins(PlayerData::Coins() + coins);
    AnalyticsEvents::CoinsReceived(coins, "OfflineReward");
  }
  // Restarts the count from now; with the old date kept, the same hours would be paid again at the
  // next launch.
  SaveLastDate();
  BackPressed();
}

void OfflineRewardPopup::OnVideo() {
  // One request at a time: the flag stays up until either callback clears it, so repeated clicks
  // cannot queue several videos. The claim button still works meanwhile.
  if (_paid || _videoPending) return;
  _videoPending = true;
  engine::Handle<OfflineRewardPopup> self(this);
  AdvertisementsController::ShowVideo(
      [self](bool completed) {
        OfflineRewardPopup* p = self.Get();
        if (!p) return;
        p->_videoPending = false;
        if (!completed) {
          MonologHelper::ShowNotAvailableMonolog();
          return;
        }
        p->Pay(kVideoFactor);
        AnalyticsEvents::VideoWatched("OfflineExtraReward");
      },
      [self] {
        // The message lies outside the check, so the player sees it even when the popup has gone.
        if (OfflineRewardPopup* p = self.Get()) p->_videoPending = false;
        MonologHelper::ShowNotAvailableMonolog();
      });
}

void RegisterOfflineRewardPopup() {
  engine::ComponentRegistry::Register<OfflineRewardPopup>(
      "OfflineRewardPopup", [](engine::FieldTable<OfflineRewardPopup>& t) {
        t.Field("_container", &OfflineRewardPopup::_container)
            .Field("CloseButton", &OfflineRewardPopup::CloseButton)
            .Field("_videoButton", &OfflineRewardPopup::_videoButton)
            .Field("_claimButton", &OfflineRewardPopup::_claimButton)
            .Field("_videoButtonText", &OfflineRewardPopup::_videoButtonText)
            .Field("_claimButtonText", &OfflineRewardPopup::_claimButtonText);
      });
}
