/*
 * Settles one question per opening: is the run kept or lost? The ring's completion and the back
 * key lead to LoseRun, while the video button leads to OnVideoResult, directly or through the ad's
 * callbacks. The shared _decided flag lets the first final answer win and turns later ones away,
 * and it is cleared only when the popup opens again. Calls to the ads, the other views and the
 * level go through Out(), so they can be replaced one by one.
 */
#include "screens/hardmode/HardModeGameOverPopup.h"

#include <utility>

#include "core/MainThreadHelper.h"
#include "engine/Template.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/ProgressBar.h"
#include "gameplay/run/TemporarySaver.h"
#include "platform/ads/AdvertisementsController.h"
#include "screens/main/ViewsByName.h"
#include "screens/messages/MonologHelper.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/VideoReason.h"
#include "ui/views/BasePopup.h"

namespace {
HardModeGameOverPopup::Calls DefaultCalls() {
  HardModeGameOverPopup::Calls c;
  c.isMobilePlatform = [] { return Tarnwick::MainThreadHelper::IsMobilePlatform(); };
  c.isVideoAvailable = [] { return AdvertisementsController::IsVideoAvailable(); };
  c.showVideo = [](std::function<void(bool)> completed, std::function<void()> unavailable) {
    AdvertisementsController::ShowVideo(std::move(completed), std::move(unavailable));
  };
  c.showNotAvailable = [] { MonologHelper::ShowNotAvailableMonolog(); };
  c.openFinish = [] { ViewsByName::OpenPopup("GamePlusLevelFinish", nullptr, true); };
  c.openMapPage = [] { ViewsByName::OpenPage("GamePlusPage"); };
  c.closeGame = [] { LevelManager::CloseGame(); };
  return c;
}
}  // namespace

void RegisterHardModeGameOverPopup() {
  engine::ComponentRegistry::Register<HardModeGameOverPopup>(
      "HardModeGameOverPopup", [](engine::FieldTable<HardModeGameOverPopup>& t) {
        // The inherited member's pointer belongs to the base class, so it is cast to one of this
        // class to match the table's type.
        t.Field("_container", static_cast<engine::Handle<engine::Transform> HardModeGameOverPopup::*>(
                                  &Tarnwick::UI::Popup::_container))
            .Field("_radialProgressBar", &HardModeGameOverPopup::_radialProgressBar)
            .Field("_videoButton", &HardModeGameOverPopup::_videoButton);
      });
}

HardModeGameOverPopup::Calls& HardModeGameOverPopup::Out() {
  // Built on first use and shared by every popup of this type; a swapped entry stays in force
  // until ResetCallsForTests puts the defaults back.
  static Calls calls = DefaultCalls();
  return calls;
}

void HardModeGameOverPopup::ResetCallsForTests() {
  Out() = DefaultCalls();
}

void HardModeGameOverPopup::OnCreate() {
  // The listeners hold a handle instead of this, so one that fires after the popup is gone does
  // nothing.
  engine::Handle<HardModeGameOverPopup> self(this);
  if (Tarnwick::UI::Button* video = _videoButton.Get())
    video->Click.Add([self] {
      if (HardModeGameOverPopup* p = self.Get()) p->OnVideoButton();
    });
  if (RadialProgressBar* ring = _radialProgressBar.Get())
    _timerSub = ring->TimerCompleted.Add([self] {
      if (HardModeGameOverPopup* p = self.Get()) p->LoseRun();
    });
}

void HardModeGameOverPopup::OnDestroy() {
  if (RadialProgressBar* ring = _radialProgressBar.Get()) ring->TimerCompleted.Remove(_timerSub);
  Popup::OnDestroy();
}

void HardModeGameOverPopup::OnOpenStart(const Tarnwick::UI::ViewParamPtr&) {
  // The same popup can open again, so the last decision is dropped here. The ring is only reset
  // now and starts in OnOpenComplete, so the opening takes no time from the player.
  _decided = false;
  if (RadialProgressBar* ring = _radialProgressBar.Get()) ring->ResetTimer();
}

void HardModeGameOverPopup::OnOpenComplete() {
  if (RadialProgressBar* ring = _radialProgressBar.Get()) ring->StartNewTimer();
}

void HardModeGameOverPopup::OnCloseStart() {
  if (RadialProgressBar* ring = _radialProgressBar.Get()) ring->StopTimer();
}

void HardModeGameOverPopup::BackPressed() {
  LoseRun();
}

void HardModeGameOverPopup::LoseRun() {
  // The countdown's end, the back key and a late video answer may meet: one decides.
  if (_decided || State != ViewState::Open) return;
  // Set before the finish popup opens, so that nothing triggered by the opening can decide a
  // second time.
  _decided = true;
  if (RadialProgressBar* ring = _radialProgressBar.Get()) ring->KillTimer();
  Out().openFinish();
}

void HardModeGameOverPopup::OnVideoButton() {
  if (_decided) return;
  RadialProgressBar* ring = _radialProgressBar.Get();
  Calls& out = Out();
  // Off mobile no video is shown: the press counts as a watched one and revives the run at once.
  if (!out.isMobilePlatform()) {
    if (ring) ring->StopTimer();
    OnVideoResult(true);
    return;
  }
  // Checked before the ring is stopped, so a press with no video ready leaves the countdown
  // running.
  if (!out.isVideoAvailable()) {
    out.showNotAvailable();
    return;
  }
  // Time must not run out while the video plays; OnVideoResult either restarts the ring or kills
  // it.
  if (ring) ring->StopTimer();
  engine::Handle<HardModeGameOverPopup> self(this);
  out.showVideo(
      [self](bool success) {
        if (HardModeGameOverPopup* p = self.Get()) p->OnVideoResult(success);
      },
      [self] {
        // No video after all: the countdown goes on, as after a failed one.
        if (HardModeGameOverPopup* p = self.Get()) p->OnVideoResult(false);
      });
}

void HardModeGameOverPopup::OnVideoResult(bool success) {
  if (_decided) return;
  RadialProgressBar* ring = _radialProgressBar.Get();
  // A failure leaves _decided false: the countdown resumes, and the player can press the button
  // again or still lose the run.
  if (!success) {
    if (ring) ring->StartTimer();
    Out().showNotAvailable();
    return;
  }
  _decided = true;
  if (ring) ring->KillTimer();
  // One more restart is counted as used, so 0 becomes 1, before the map page opens.
  GamePlusController::SetRestartCount(GamePlusController::RestartCount() + 1);
  Out().openMapPage();
  Out().closeGame();
  // Closed as the back key closes a popup (with its "back_pressed").
  Popup::BackPressed();
  AnalyticsEvents::VideoWatched(VideoReasonName(VideoReason::GamePlusRevival));
  AnalyticsEvents::GamePlusVideoRevival(TemporarySaver::Instance().LevelIndex, LevelManager::Progress());
}
