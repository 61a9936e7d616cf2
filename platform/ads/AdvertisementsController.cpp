/*
 * Sends ad requests to the one mediator and passes each rewarded video's result back to its
 * requester. Init copies the SDK and the defer function into the mediator, so SetSdk and
 * SetDeferForTests have to come before it. The state is static and has no locking.
 */
#include "platform/ads/AdvertisementsController.h"

#include <utility>

#include "core/CoreHooks.h"
#include "core/MainThreadHelper.h"
#include "core/Settings.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "platform/PlatformHooks.h"
#include "platform/ads/NetworkAdsMediator.h"
#include "platform/ads/StandInAdSdk.h"
#include "platform/analytics/MilestoneTracker.h"
#include "services/analytics/AnalyticsEvents.h"

bool AdvertisementsController::_isDisabled = false;

namespace {

std::unique_ptr<IMediator> gMediator;
bool gInitialised = false;
std::shared_ptr<IAdSdk> gSdk;
std::function<void(std::function<void()>)> gDefer;

// One rewarded request on its way: answered once, whatever the SDK reports after.
struct VideoRequest {
  std::function<void(bool)> completed;
  // Shared by gPending and the mediator's callback, so both see the same answer.
  bool answered = false;
};
std::shared_ptr<VideoRequest> gPending;

void MuteMusic(bool mute) {
  if (auto& hook = CoreHooks::Get().MuteMusic) hook(mute);
}

}  // namespace

void AdvertisementsController::Init() {
  if (gInitialised) return;
  // Only a stored 1 switches interstitials off; a missing key reads as 0.
  _isDisabled = engine::PlayerPrefs::GetInt(IsAdsDisabledKey, 0) == 1;
  if (!gSdk) gSdk = std::make_shared<StandInAdSdk>();
  gMediator = std::make_unique<NetworkAdsMediator>(gSdk, gDefer);
  gInitialised = true;
  gMediator->Init();
  // The end of an ad restores the player's own music setting, so music that was switched off stays
  // muted.
  gMediator->AdvertisementEnded.Add([] { MuteMusic(!Settings::Music()); });
  gMediator->AdvertisementStarted.Add([] { MuteMusic(true); });
}

bool AdvertisementsController::IsVideoAvailable() {
  return gInitialised && gMediator->IsVideoAvailable();
}

bool AdvertisementsController::IsInterstitialLoaded() {
  return gInitialised && gMediator->IsInterstitialLoaded();
}

bool AdvertisementsController::PlaysVideos() {
  return Tarnwick::MainThreadHelper::IsMobilePlatform() || StandInAdSdk::PlaysOnDesktop();
}

bool AdvertisementsController::IsVideoPending() {
  return gPending && !gPending->answered;
}

void AdvertisementsController::ShowVideo(std::function<void(bool)> completed,
                                         std::function<void()> onUnavailable) {
  // Where no videos play, the offer is granted at once, without a mediator and without counting a
  // milestone.
  if (!PlaysVideos()) {
    if (completed) completed(true);
    return;
  }
  // One video at a time: a second request while the first is on screen gets its answer
  // now instead of taking the first one's.
  if (IsVideoPending()) {
    engine::Log::Warning("[Ads] A video is already playing; the new request is answered as unavailable");
    if (onUnavailable) onUnavailable();
    return;
  }
  if (!IsVideoAvailable()) {
    if (onUnavailable) onUnavailable();
    return;
  }
  auto request = std::make_shared<VideoRequest>();
  request->completed = std::move(completed);
  // Stored before the mediator is called, because the answer may arrive inside that call.
  gPending = request;
  gMediator->ShowVideo([request](bool watched) {
    if (request->answered) return;
    request->answered = true;
    // Released before the callback runs, so the callback can request another video. The comparison
    // keeps an old answer from clearing a newer request.
    if (gPending == request) gPending.reset();
    if (request->completed) request->completed(watched);
  });
  // Counts the request, before its outcome is known.
  MilestoneTracker::RewardedAdShowed();
}

void AdvertisementsController::ShowInterstitial() {
  auto& subscribed = PlatformHooks::Get().SubscriptionEnabled;
  // The hook is asked on each call, so a subscription that starts later takes effect without a new
  // Init.
  if (_isDisabled || (subscribed && subscribed())) return;
  if (gMediator) gMediator->ShowInterstitial();
  MilestoneTracker::InterstitialShowed();
  AnalyticsEvents::InterstitialShown();
}

void AdvertisementsController::DisableInterstitial() {
  // The flag works at once; the preference carries the choice to the next start.
  _isDisabled = true;
  engine::PlayerPrefs::SetInt(IsAdsDisabledKey, 1);
}

void AdvertisementsController::SetSdk(std::shared_ptr<IAdSdk> sdk) {
  gSdk = std::move(sdk);
}

void AdvertisementsController::SetDeferForTests(std::function<void(std::function<void()>)> defer) {
  gDefer = std::move(defer);
}

void AdvertisementsController::ResetForTests() {
  gMediator.reset();
  gInitialised = false;
  gSdk.reset();
  gPending.reset();
  gDefer = nullptr;
  // The stored preference is left alone, so the next Init reads it again.
  _isDisabled = false;
}
