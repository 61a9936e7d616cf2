#include "platform/ads/NetworkAdsMediator.h"

#include <utility>

#include "core/DelayedCall.h"
#include "platform/BuildSettings.h"
#include "services/analytics/AnalyticsEvents.h"

namespace {
// The SDK holds the listener weakly; it stays alive for the rest of the process.
std::shared_ptr<IAdSdk::DisplayListener> gDisplayListener;
}  // namespace

NetworkAdsMediator::NetworkAdsMediator(std::shared_ptr<IAdSdk> sdk,
                                       std::function<void(std::function<void()>)> defer)
    : _sdk(std::move(sdk)), _defer(std::move(defer)) {
  if (!_defer) _defer = [](std::function<void()> action) { DelayedCall::Run(0, std::move(action)); };
}

void NetworkAdsMediator::Init() {
  _sdk->Start(BuildSettings::Get().AdMediationPublisherKey, 0);
  _sdk->FetchRewarded();
  _sdk->FetchInterstitial();
  std::weak_ptr<bool> alive = _alive;
  gDisplayListener =
      std::make_shared<IAdSdk::DisplayListener>([this, alive](const std::string& state, const std::string&) {
        if (alive.lock()) OnDisplayState(state);
      });
  // Interstitials get no listener: they leave the music playing.
  _sdk->SetRewardedDisplayListener(gDisplayListener);
}

bool NetworkAdsMediator::IsVideoAvailable() {
  if (!_sdk->IsRewardedReady()) _sdk->FetchRewarded();
  return _sdk->IsRewardedReady();
}

bool NetworkAdsMediator::IsInterstitialLoaded() {
  if (!_sdk->IsInterstitialReady()) _sdk->FetchInterstitial();
  return _sdk->IsInterstitialReady();
}

void NetworkAdsMediator::ShowVideo(std::function<void(bool)> onComplete) {
  // A request that replaces one still waiting ends the earlier one as not watched:
  // every request gets its one answer.
  Finish(false);
  _pending = std::move(onComplete);
  ++_pendingId;
  _sdk->ShowRewarded();
  _sdk->FetchRewarded();
}

void NetworkAdsMediator::ShowInterstitial() {
  _sdk->ShowInterstitial();
  _sdk->FetchInterstitial();
}

void NetworkAdsMediator::Finish(bool watched) {
  if (!_pending) return;
  auto completion = std::move(_pending);
  _pending = nullptr;
  completion(watched);
}

void NetworkAdsMediator::OnDisplayState(const std::string& state) {
  if (state == "show") {
    AdvertisementStarted();
  } else if (state == "hide") {
    AdvertisementEnded();
    // A video that closes without its result would leave its requester waiting for ever.
    // The result may still follow the close in the same burst, so it gets a frame first.
    if (_pending) {
      unsigned id = _pendingId;
      std::weak_ptr<bool> alive = _alive;
      _defer([this, id, alive] {
        if (alive.lock() && _pendingId == id) Finish(false);
      });
    }
  } else if (state == "failed") {
    Finish(false);
    AdvertisementEnded();
    AnalyticsEvents::VideoFailed("");
  } else if (state == "incentivized_result_complete") {
    Finish(true);
  } else if (state == "incentivized_result_incomplete") {
    Finish(false);
    AnalyticsEvents::VideoSkipped();
  }
}
