/*
 * Runs the cinema offer from choice to payout, driven by CinemaController's events and the claim
 * button. A controller event swaps the offer and cool-down layouts or loads a new offer, and
 * SelectReward copies the choice into _selected. A claim then either pays at once through
 * GetReward or plays a video, after which ShowYourReward presents the reward and the next press
 * pays it. Two flags guard that path: _isWatchingVideo and _isYourRewardShown keep the offer from
 * changing under a reward already being earned.
 */
#include "screens/shop/CinemaPopup.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/shop/CinemaController.h"
#include "screens/messages/Monolog.h"
#include "screens/messages/MonologHelper.h"
#include "screens/shop/ShopOut.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"
#include "text/localization/LocalizedTexts.h"
#include "ui/views/BackManager.h"
#include "ui/views/BaseMessageBox.h"

using Tarnwick::UI::ViewParamPtr;

namespace {

// Length in seconds of one scale animation.
constexpr float kStep = 0.2f;

// Stops whatever already animates this transform, so an earlier tween cannot overwrite the new
// scale. A duration of 0 or less sets the scale at once.
void ScaleTo(const engine::Handle<engine::Transform>& t, float scale, float d) {
  engine::Transform* tr = t.Get();
  if (!tr) return;
  engine::Tweens::Kill(tr);
  if (d <= 0)
    tr->SetLocalScale({scale, scale, scale});
  else
    engine::TransformTweens::DOScale(tr, scale, d);
}

void ScaleNow(engine::Transform* t, float s) {
  if (t) t->SetLocalScale({s, s, s});
}

std::string CoinsSprite(CoinsSpriteName name) {
  switch (name) {
    case CoinsSpriteName::Medium:
      return "CoinsPack/Medium";
    case CoinsSpriteName::Big:
      return "CoinsPack/Big";
    case CoinsSpriteName::Large:
      return "CoinsPack/Large";
    // Small also stands in for any size not listed above.
    default:
      return "CoinsPack/Small";
  }
}

// The icon and amount line of one reward.
std::pair<std::string, std::string> Look(const BonusInfo& info) {
  // An empty sprite name marks a type that cannot be drawn; callers test for it before setting a
  // sprite. The booster's duration is multiplied by 60 to get seconds, so 15 reads "x2 15:00".
  switch (info.Type) {
    case BonusType::Coins:
      return {CoinsSprite(info.SpriteName), std::to_string(info.CoinsCount) + "<q=Coin>"};
    case BonusType::Booster:
      return {"booster", "x2 " + CinemaPopup::FormatTime(static_cast<float>(info.BoosterDuration) * 60)};
    case BonusType::Chest:
      return {"chest", ""};
    default:
      return {"", ""};
  }
}

}  // namespace

// Rounds down and never goes below zero: 125.9 becomes 125 and gives "02:05", while -3 gives
// "00:00".
std::string CinemaPopup::FormatTime(float seconds) {
  const int total = std::max(0, static_cast<int>(std::floor(seconds)));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", (total / 60) % 60, total % 60);
  return buf;
}

void CinemaPopup::OnCreate() {
  // Copies the handles filled in from the template, so that the rest of the code can treat the two
  // sides alike.
  _left = {_leftRewardButton, _leftRewardSprite, _leftButtonSelectIcon, _leftRewardIcon, _leftRewardText};
  _right = {_rightRewardButton, _rightRewardSprite, _rightButtonSelectIcon, _rightRewardIcon,
            _rightRewardText};
  engine::Handle<CinemaPopup> self(this);
  // Wraps an action so that it runs only while the popup still exists; a call that arrives later
  // is dropped.
  auto with = [self](auto action) {
    return [self, action](auto&&... args) {
      if (CinemaPopup* p = self.Get()) action(p, args...);
    };
  };
  // Adds a handler to an event that is not owned by the popup and stores the matching removal for
  // OnDestroy. The event is captured by reference, so it must outlive the popup; the ones passed
  // here are static.
  auto keep = [this](auto& event, auto handler) {
    auto sub = event.Add(std::move(handler));
    _unsubscribe.push_back([&event, sub] { event.Remove(sub); });
  };
  keep(CinemaController::CinemaTimerTick, with([](CinemaPopup* p, float s) {
         if (auto* t = p->_coolDownRewardtext.Get()) t->SetValue(Texts::Cinema::Through(FormatTime(s)));
       }));
  keep(CinemaController::ChangeRewardTimerTick, with([](CinemaPopup* p, float s) {
         if (auto* t = p->_changeRewardText.Get()) t->SetValue(Texts::Cinema::TimeBefore(FormatTime(s)));
       }));
  keep(CinemaController::CinemaTimerEnded, with([](CinemaPopup* p) { p->SetVisibleReward(true, false); }));
  keep(CinemaController::CinemaTimerStart, with([](CinemaPopup* p) { p->SetVisibleReward(false, false); }));
  keep(CinemaController::RewardChanged, with([](CinemaPopup* p) { p->InitNewRewards(); }));
  keep(CinemaController::CountShownFilmsChanged, with([](CinemaPopup* p) {
         p->UpdateClaimButtonText();
         p->ShowFreeAcceptsIcon(CinemaController::CountShownFilms());
       }));
  keep(Tarnwick::Localization::LocalizedTexts::ChangeLanguage,
       with([](CinemaPopup* p, engine::SystemLanguage) { p->UpdateClaimButtonText(); }));

  if (auto* b = _claimButton.Get()) b->Click.Add(with([](CinemaPopup* p) { p->OnClickClaimButton(); }));
  if (auto* b = _left.button.Get()) b->Click.Add(with([](CinemaPopup* p) { p->SelectReward(true); }));
  if (auto* b = _right.button.Get()) {
    b->Click.Add(with([](CinemaPopup* p) { p->SelectReward(false); }));
    // Has to be read before SetVisibleReward below, which can reach InitNewRewards, where the left
    // button is placed at the mirror image of this position.
    _rightButtonX = b->transform()->localPosition().x;
  }
  ScaleNow(_thanksContainer.Get(), 0);
  ScaleNow(_cinemaContainer.Get(), 0);
  UpdateClaimButtonText();
  ShowFreeAcceptsIcon(CinemaController::CountShownFilms());
  // Forced, so the first layout appears without animation. It also brings the cinema container
  // back from the zero scale set above.
  SetVisibleReward(CinemaController::IsCanShowCinema(), true);
}

// The video mark is added only when the next claim has to be paid for by watching one.
void CinemaPopup::UpdateClaimButtonText() {
  if (auto* t = _claimButtonText.Get())
    t->SetValue(Texts::Buttons::Free() + (CinemaController::CanShowFreeReward() ? "" : "<q=Video>"));
}

// Icons with an index below count are lit: a count of 3 lights 0, 1 and 2. Only an icon that was
// off grows in, so a repeated call with the same count does not replay the animation.
void CinemaPopup::ShowFreeAcceptsIcon(int count) {
  for (size_t i = 0; i < _freeAcceptIcons.size(); ++i) {
    engine::GameObject* icon = _freeAcceptIcons[i].Get();
    if (!icon) continue;
    const bool on = static_cast<int>(i) < count;
    if (on && !icon->activeSelf()) {
      icon->transform()->SetLocalScale({0, 0, 0});
      icon->SetActive(true);
      engine::TransformTweens::DOScale(icon->transform(), 1.0f, kStep);
    } else {
      icon->SetActive(on);
    }
  }
}

// Shows the offer when isVisible, the cool-down otherwise. While the earned reward is on show it
// does nothing, so a timer event cannot bring either layout up over it.
void CinemaPopup::SetVisibleReward(bool isVisible, bool force) {
  if (_isYourRewardShown) return;
  const float d = force ? 0 : kStep;
  ScaleTo(_thanksContainer, 0, d);
  const auto& shown = isVisible ? _rewardContainer : _coolDownContainer;
  const auto& hidden = isVisible ? _coolDownContainer : _rewardContainer;
  ScaleTo(hidden, 0, d);
  ScaleTo(shown, 1, d);
  ScaleTo(_cinemaContainer, 1, d);
  if (auto* b = CloseButton.Get()) ScaleNow(b->transform(), 1);
  if (auto* b = _claimButton.Get()) {
    b->SetEnableBounce(isVisible);
    engine::Handle<engine::Transform> t(b->transform());
    ScaleTo(t, isVisible ? 1.0f : 0.0f, d);
  }
  if (isVisible) InitNewRewards();
}

// Loads the controller's current offer, if it differs from the one on show. An unchanged index
// returns early and so keeps the player's choice. A change that arrives during a video is passed
// over here and picked up by a later call, such as the one SetVisibleReward makes after closing.
void CinemaPopup::InitNewRewards() {
  if (_isYourRewardShown || _isWatchingVideo) return;
  const auto& offers = CinemaController::RewardCinema();
  const int index = CinemaController::RewardIndex();
  if (index == _rewardIndexShown) return;
  // The shown index is not updated in this case, so the previous offer stays and the next call
  // tries again.
  if (index < 0 || index >= static_cast<int>(offers.size())) {
    engine::Log::Warning("[CinemaPopup] no offer at index " + std::to_string(index));
    return;
  }
  _rewardIndexShown = index;
  _rewardCinema = offers[index];
  _rewards.clear();
  for (const auto& entry : _rewardCinema.Reward) {
    std::string error;
    // An entry that fails to parse is logged and left out, and those after it move up: if the
    // first of two fails, the second is shown on the left.
    if (auto info = BonusInfo::FromJson(entry, error))
      _rewards.push_back(*info);
    else
      engine::Log::Error("ErrorCinemaPopupReward: " + error);
  }
  ShowReward(_left, _rewards.empty() ? nullptr : &_rewards[0]);
  ShowReward(_right, _rewards.size() > 1 ? &_rewards[1] : nullptr);
  SelectReward(true);
  // Counts the parsed rewards, not the raw entries. With the right button at x = 150 a pair puts
  // the left one at -150; a single reward is centred at 0 and the right button is hidden.
  const bool two = _rewards.size() > 1;
  if (auto* b = _left.button.Get()) {
    engine::Vector3 at = b->transform()->localPosition();
    at.x = two ? -_rightButtonX : 0;
    b->transform()->SetLocalPosition(at);
  }
  if (auto* b = _right.button.Get()) b->gameObject()->SetActive(two);
}

void CinemaPopup::ShowReward(Side& side, const BonusInfo* info) {
  // No reward for this side leaves its icon and text as they were.
  if (!info) return;
  auto [sprite, amount] = Look(*info);
  if (sprite.empty()) engine::Log::Error("ErrorCinemaPopupReward");
  if (auto* s = side.icon.Get(); s && !sprite.empty()) s->SetSprite(sprite);
  if (auto* t = side.amount.Get()) t->SetValue(amount);
}

// Refuses a side that has no reward behind it, so the marks and _selected keep agreeing with the
// offer.
void CinemaPopup::SelectReward(bool isLeft) {
  if (_rewards.empty() || (!isLeft && _rewards.size() < 2)) return;
  if (auto* g = _left.selectIcon.Get()) g->SetActive(isLeft);
  if (auto* g = _right.selectIcon.Get()) g->SetActive(!isLeft);
  if (auto* s = _left.slot.Get()) s->SetSprite(std::string("movie_slot_") + (isLeft ? "active" : "inactive"));
  if (auto* s = _right.slot.Get())
    s->SetSprite(std::string("movie_slot_") + (isLeft ? "inactive" : "active"));
  // A copy, so the choice survives _rewards being cleared for a new offer.
  _selected = _rewards[isLeft ? 0 : 1];
}

void CinemaPopup::OnClickClaimButton() {
  // A tap that lands while the popup closes, or while a video plays, claims nothing.
  if (State != ViewState::Open || _isWatchingVideo) return;
  if (!_selected) {
    auto param = Tarnwick::UI::MakeViewParam(Monolog::HeaderKey, Texts::Cinema::SelectAnAward());
    param->Add(Monolog::MessageKey, Texts::Cinema::NeedChooseReward());
    Tarnwick::UI::MessageBoxManager::Open<Monolog>(param);
    return;
  }
  // Tested before the cool-down and video checks, because this reward has already been paid for by
  // a video.
  if (_isYourRewardShown) {
    GetReward(true);
    return;
  }
  if (!CinemaController::IsCanShowCinema()) return;
  if (CinemaController::CanShowFreeReward()) {
    GetReward(true);
    return;
  }
  ShopOut& out = ShopOut::Get();
  if (!out.isVideoAvailable()) {
    MonologHelper::ShowNotAvailableMonolog();
    return;
  }
  // Set before the video starts, so that it already blocks further claims and offer changes
  // whenever a callback arrives. Both callbacks clear it.
  _isWatchingVideo = true;
  engine::Handle<CinemaPopup> self(this);
  // The callbacks hold a handle and not a bare pointer, as the popup may be destroyed during
  // playback. The second one shows its message even then.
  out.showVideo(
      [self](bool success) {
        if (CinemaPopup* p = self.Get()) p->SuccessRewardVideo(success);
      },
      [self] {
        if (CinemaPopup* p = self.Get()) p->_isWatchingVideo = false;
        MonologHelper::ShowNotAvailableMonolog();
      });
}

void CinemaPopup::SuccessRewardVideo(bool success) {
  _isWatchingVideo = false;
  // An unfinished video costs nothing: the offer stays and can be claimed again.
  if (!success) return;
  // Left while the video played: the watched video still pays, once.
  if (State != ViewState::Open) {
    GetReward(false);
    return;
  }
  ShowYourReward();
}

void CinemaPopup::ShowYourReward() {
  // This claim is not counted until GetReward runs, so one is added to light its icon early: with
  // 2 counted, 3 icons show.
  ShowFreeAcceptsIcon(CinemaController::CountShownFilms() + 1);
  _isYourRewardShown = true;
  // With the timer stopped and the flag set, the offer stays fixed until the reward is taken.
  CinemaController::StopChangeRewardTimer();
  if (_selected) {
    auto [sprite, amount] = Look(*_selected);
    if (auto* s = _youRewardIcon.Get(); s && !sprite.empty()) s->SetSprite(sprite);
    if (auto* t = _youRewardText.Get()) t->SetValue(amount);
  }
  _animation.Kill();
  // The offer, cool-down, cinema and close button shrink together; then the thanks container and
  // the progress row grow together.
  _animation = engine::Tweens::Sequence();
  _animation.AppendInterval(0.1f);
  for (engine::Transform* t : {_rewardContainer.Get(), _coolDownContainer.Get(), _cinemaContainer.Get(),
                               CloseButton.Get() ? CloseButton.Get()->transform() : nullptr})
    if (t) _animation.Join(engine::TransformTweens::DOScale(t, 0.0f, kStep));
  if (auto* t = _thanksContainer.Get()) _animation.Append(engine::TransformTweens::DOScale(t, 1.0f, kStep));
  if (auto* t = _freeRewardProgress.Get()) _animation.Join(engine::TransformTweens::DOScale(t, 1.0f, kStep));
  engine::Handle<CinemaPopup> self(this);
  _animation.OnComplete([self] {
    CinemaPopup* p = self.Get();
    // The header changes only if the reward is still waiting, so a sequence that completes after
    // the claim leaves the header alone.
    if (p && p->_isYourRewardShown)
      if (auto* h = p->_headerText.Get()) h->SetValue(Texts::Messages::Congratulations());
  });
  if (auto* t = _claimButtonText.Get()) t->SetValue(Texts::Buttons::Ok());
}

void CinemaPopup::GetReward(bool close) {
  if (!_selected) return;
  // Copied because RewardClaimed may lead to a new offer being loaded, which replaces _selected.
  const BonusInfo reward = *_selected;
  // Read before the claim is counted, so analytics receives the number of films that came before
  // this one.
  const int counted = CinemaController::CountShownFilms();
  // Lowered before RewardClaimed, so the layout changes which the claim sets off are no longer
  // held back.
  _isYourRewardShown = false;
  // The claim is counted first: a claim the controller refuses (the cinema already cooling
  // down, a second tap during the close) grants nothing.
  if (!CinemaController::RewardClaimed()) return;
  switch (reward.Type) {
    case BonusType::Chest:
      OpenPopupByName("ChestPopup");
      break;
    case BonusType::Booster:
      BoostersManager::Add(reward.BoosterType, static_cast<float>(reward.BoosterDuration), false);
      AnalyticsEvents::CinemaRewardClaimed(counted, "Booster", reward.BoosterDuration);
      break;
    case BonusType::Coins: {
      // Fallback start point for the flying coins when there is no claim button.
      engine::Vector3 from{0, 0, -9};
      if (auto* b = _claimButton.Get()) from = b->transform()->position();
      ShopOut::Get().flyCoins(from, reward.CoinsCount);
      AnalyticsEvents::CoinsReceived(reward.CoinsCount, "CinemaReward");
      AnalyticsEvents::CinemaRewardClaimed(counted, "Coins", reward.CoinsCount);
      break;
    }
    default:
      engine::Log::Error("ErrorCinemaPopupReward");
      break;
  }
  // Goes straight to the base, past this class's own back handling. A popup that is no longer open
  // is left to finish closing.
  if (close && State == ViewState::Open) Popup::BackPressed();
}

// With a message box queued or the back key locked, the press goes to the base and grants nothing
// here.
void CinemaPopup::BackPressed() {
  // Leaving the your-reward screen still gives what the watched video paid for.
  if (_isYourRewardShown && State == ViewState::Open && Tarnwick::UI::BaseMessageBox::IsQueueEmpty() &&
      !Tarnwick::UI::BackManager::IsLocked) {
    GetReward(true);
    return;
  }
  Popup::BackPressed();
}

void CinemaPopup::OnOpenStart(const ViewParamPtr&) {
  // Both flags must be down before InitNewRewards, which returns at once while either is set.
  _isYourRewardShown = false;
  _isWatchingVideo = false;
  if (_rewardIndexShown < 0) InitNewRewards();
  // Undoes the congratulation and the OK caption left by an earlier reward.
  if (auto* h = _headerText.Get()) h->SetValue(Texts::Cinema::Header());
  UpdateClaimButtonText();
  ShowFreeAcceptsIcon(CinemaController::CountShownFilms());
}

void CinemaPopup::OnCloseComplete() {
  // Killed first, so the sequence cannot go on scaling the containers that are laid out again
  // next.
  _animation.Kill();
  SetVisibleReward(CinemaController::IsCanShowCinema(), true);
  ScaleNow(_freeRewardProgress.Get(), 1);
  _isYourRewardShown = false;
  _isWatchingVideo = false;
}

void CinemaPopup::OnDestroy() {
  _animation.Kill();
  // The controller's events live on after the popup, so each handler added through keep is taken
  // off here.
  for (auto& off : _unsubscribe) off();
  _unsubscribe.clear();
  Popup::OnDestroy();
}

void RegisterCinemaPopup() {
  engine::ComponentRegistry::Register<CinemaPopup>("CinemaPopup", [](engine::FieldTable<CinemaPopup>& t) {
    using P = CinemaPopup;
    // Inherited members have pointers typed to their base class; the cast turns them into pointers
    // to members of CinemaPopup, as this table needs.
    t.Field("_container",
            static_cast<engine::Handle<engine::Transform> P::*>(&Tarnwick::UI::Popup::_container))
        .Field("CloseButton",
               static_cast<engine::Handle<Tarnwick::UI::Button> P::*>(&Tarnwick::UI::BasePopup::CloseButton))
        .Field("_rewardContainer", &P::_rewardContainer)
        .Field("_coolDownContainer", &P::_coolDownContainer)
        .Field("_thanksContainer", &P::_thanksContainer)
        .Field("_cinemaContainer", &P::_cinemaContainer)
        .Field("_youRewardContainer", &P::_youRewardContainer)
        .Field("_freeRewardProgress", &P::_freeRewardProgress)
        .Field("_changeRewardText", &P::_changeRewardText)
        .Field("_coolDownRewardtext", &P::_coolDownRewardtext)
        .Field("_claimButtonText", &P::_claimButtonText)
        .Field("_headerText", &P::_headerText)
        .Field("_claimButton", &P::_claimButton)
        .Field("_leftRewardButton", &P::_leftRewardButton)
        .Field("_rightRewardButton", &P::_rightRewardButton)
        .Field("_leftRewardSprite", &P::_leftRewardSprite)
        .Field("_rightRewardSprite", &P::_rightRewardSprite)
        .Field("_leftButtonSelectIcon", &P::_leftButtonSelectIcon)
        .Field("_rightButtonSelectIcon", &P::_rightButtonSelectIcon)
        .Field("_leftRewardIcon", &P::_leftRewardIcon)
        .Field("_rightRewardIcon", &P::_rightRewardIcon)
        .Field("_leftRewardText", &P::_leftRewardText)
        .Field("_rightRewardText", &P::_rightRewardText)
        .Field("_youRewardIcon", &P::_youRewardIcon)
        .Field("_youRewardText", &P::_youRewardText)
        .Field("_freeAcceptIcons", &P::_freeAcceptIcons);
  });
}
