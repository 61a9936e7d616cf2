/*
 * Offers to buy a dead run back with coins while a ring counts down. An opening sets the price,
 * colours and a full ring first, starts the countdown when the popup is fully open, and stops it
 * as soon as closing begins. A tap on the pay button leads to RebornForCoins, while the end of the
 * countdown or the back key leads to GiveUp. Both set _leaving, so whichever comes first wins
 * until the next OnOpenStart clears it.
 */
#include "screens/run/GameOverPopup.h"

#include <string>

#include "core/PlayerData.h"
#include "core/RemoteData.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/RevivalsController.h"
#include "gameplay/run/TemporarySaver.h"
#include "gameplay/run/Transition.h"
#include "gameplay/run/Tutorial.h"
#include "platform/analytics/MilestoneTracker.h"
#include "platform/analytics/PrimaryAnalyticsProvider.h"
#include "screens/endgame/EndGamePopup.h"
#include "screens/main/ViewsByName.h"
#include "services/analytics/AnalyticsEvents.h"
#include "ui/core/Recycler.h"
#include "ui/views/BackManager.h"
#include "ui/views/BaseMessageBox.h"

namespace {
// How the run's popups sign a view they ask for that is not in the game.
constexpr const char* kWho = "RunPopups";
}  // namespace

using Tarnwick::UI::ViewParamPtr;

void RegisterGameOverPopup() {
  engine::ComponentRegistry::Register<GameOverPopup>(
      "GameOverPopup", [](engine::FieldTable<GameOverPopup>& t) {
        // _container is inherited, so its member pointer has a base class's type; the cast turns
        // it into a pointer to a member of GameOverPopup.
        t.Field("_container", static_cast<engine::Handle<engine::Transform> GameOverPopup::*>(
                                  &Tarnwick::UI::Popup::_container))
            .Field("_radialProgressBar", &GameOverPopup::_radialProgressBar)
            .Field("_rebornForCoinsButton", &GameOverPopup::_rebornForCoinsButton)
            .Field("_rebornCostText", &GameOverPopup::_rebornCostText)
            .Field("_lightRebornButtonSprite", &GameOverPopup::_lightRebornButtonSprite);
      });
}

// The debug flag passes a balance of any size; the price shown and the coins taken are then 0.
bool GameOverPopup::IsCanReborn() const {
  return PlayerData::Coins() > _rebornCost || RevivalsController::IsDebugMod;
}

void GameOverPopup::OnCreate() {
  // The callbacks hold a handle instead of a raw this, so a tap or a timer end that arrives after
  // the popup is gone finds null and does nothing.
  engine::Handle<GameOverPopup> self(this);
  if (AnimatedButton* pay = _rebornForCoinsButton.Get())
    pay->Click.Add([self] {
      if (GameOverPopup* p = self.Get()) p->RebornForCoins();
    });
  if (RadialProgressBar* ring = _radialProgressBar.Get())
    _timerSub = ring->TimerCompleted.Add([self] {
      if (GameOverPopup* p = self.Get()) p->GiveUp();
    });
}

void GameOverPopup::OnOpenStart(const ViewParamPtr&) {
  // Also when the popup comes back from the shop: a fresh price for the new balance.
  _leaving = false;
  // The cost is looked up by revivals before the current one: a count of 1 asks for the cost at 0.
  _rebornCost = RemoteData::GetCostOfRebirth(RevivalsController::CurrentRevivalCount() - 1);
  const std::string colour = IsCanReborn() ? "Yellow" : "Red";
  if (AnimatedButton* pay = _rebornForCoinsButton.Get()) pay->SetSprite("Buttons/" + colour);
  if (engine::SpriteBase* light = _lightRebornButtonSprite.Get())
    light->SetSprite("Buttons/" + colour + "_light");
  if (Tarnwick::UI::Text* price = _rebornCostText.Get())
    price->SetValue(std::to_string(RevivalsController::IsDebugMod ? 0 : _rebornCost) + " <q=Coin>");
  // Shows the ring full and still during the opening animation; the seconds start to run in
  // OnOpenComplete.
  if (RadialProgressBar* ring = _radialProgressBar.Get()) ring->ResetTimer();
}

void GameOverPopup::OnOpenComplete() {
  if (RadialProgressBar* ring = _radialProgressBar.Get()) ring->StartNewTimer();
}

void GameOverPopup::OnCloseStart() {
  // Also when the shop opens over it; coming back starts a new countdown.
  if (RadialProgressBar* ring = _radialProgressBar.Get()) ring->StopTimer();
}

void GameOverPopup::RebornForCoins() {
  // Taps during the opening or closing animation are dropped, as the state is not Open then.
  if (_leaving || State != ViewState::Open) return;
  if (!IsCanReborn()) {
    // _leaving stays false here: the player has not left, and may pay after coming back from the
    // shop with more coins.
    ViewsByName::OpenPopup("ShopPopup", Tarnwick::UI::MakeViewParam("ShowBounce", true), false, kWho);
    return;
  }
  _leaving = true;
  const int price = _rebornCost;
  PlayerData::SetCoins(PlayerData::Coins() - (RevivalsController::IsDebugMod ? 0 : price));
  // Captures nothing of the popup, so the transition can run it after the popup has closed.
  // Revivals bought during the tutorial are not counted.
  auto restart = [] {
    LevelManager::RestartLevel(true);
    if (Tutorial::IsOver()) RevivalsController::IncrementRevivals();
  };
  if (Transition* transition = Tarnwick::UI::Recycler::Get<Transition>()) {
    transition->Play(restart, nullptr);
  } else {
    // The coins are already taken at this point, so without a transition the run must still
    // restart, just without the effect.
    engine::Log::Error("[GameOverPopup] No screen transition in the pool");
    restart();
  }
  // Closed as its own back would close it; the countdown stops with the close.
  const Tarnwick::UI::Type type = Tarnwick::UI::Type::Of(*this);
  Tarnwick::UI::BasePopup::Close(type);
  AnalyticsEvents::BackPressed(type.Name());
  AnalyticsEvents::CoinsSpent(price, kPurchaseType);
  MilestoneTracker::GameContinuedByCoins();
  PrimaryAnalyticsProvider::ReportPurchase(
      "RebornOnLevel" + std::to_string(TemporarySaver::Instance().LevelIndex), kPurchaseType, 1, price,
      "coins");
}

void GameOverPopup::GiveUp() {
  if (_leaving || State != ViewState::Open) return;
  _leaving = true;
  // Ends the countdown before the next popup opens, so the ring cannot run out later for a run
  // that is already over.
  if (RadialProgressBar* ring = _radialProgressBar.Get()) ring->KillTimer();
  Tarnwick::UI::PopupManager::Open<EndGamePopup>(nullptr, true);
}

// Does not call the base version: here back means refusing the offer, which has to end the run and
// not just close the popup.
void GameOverPopup::BackPressed() {
  // A message box over the popup takes the key for itself.
  if (!Tarnwick::UI::BaseMessageBox::IsQueueEmpty() || Tarnwick::UI::BackManager::IsLocked) return;
  GiveUp();
}

void GameOverPopup::OnDestroy() {
  // The ring is a separate object and may already be gone, hence the check before the subscription
  // is removed.
  if (RadialProgressBar* ring = _radialProgressBar.Get()) ring->TimerCompleted.Remove(_timerSub);
  Popup::OnDestroy();
}
