/*
 * Runs the ads through the static events of the Qorvant bridge: Init subscribes, starts the first
 * interstitial load, and the handlers do the rest. A video request parks its callback in _pending
 * until a complete, skip or fail event answers it through Finish. Interstitials go in a loop: a
 * dismissal, a click or a failed load leads to a deferred reload, until too many loads fail in a
 * row. Listeners and the queued reload both refer to this object, so the destructor has to cut
 * both ties.
 */
#include "platform/ads/QorvantMediator.h"

#include <memory>
#include <utility>

#include "core/DelayedCall.h"
#include "engine/Log.h"
#include "platform/BuildSettings.h"
#include "platform/ads/Qorvant.h"
#include "services/analytics/AnalyticsEvents.h"

using QorvantAD::Qorvant;

namespace {
// Holds the event by reference, so it fits only events that outlive the mediator; those passed in
// Init are static members of Qorvant.
template <typename... Args>
std::function<void()> Unsubscriber(engine::Event<Args...>& event, engine::Subscription subscription) {
  return [&event, subscription] { event.Remove(subscription); };
}

const std::string& SlotId() {
  return BuildSettings::Get().PublisherAdInterstitialSlotId;
}
}  // namespace

QorvantMediator::QorvantMediator(std::function<void(std::function<void()>)> defer)
    : _defer(std::move(defer)) {
  if (!_defer) _defer = [](std::function<void()> action) { DelayedCall::Run(0, std::move(action)); };
}

// The flag drops first, so a queued reload that runs during the removals or later does not touch
// this object.
QorvantMediator::~QorvantMediator() {
  *_alive = false;
  for (auto& unsubscribe : _unsubscribe) unsubscribe();
}

// Each call adds a full set of listeners; after a second call one failed load would count twice.
void QorvantMediator::Init() {
  const BuildSettings& keys = BuildSettings::Get();
  Qorvant::init(keys.PublisherAdAppId, keys.PublisherAdChannelId);
  // Subscribed before the first load so its own failure (reported inside the call on
  // the desktop) is handled too.
  _unsubscribe.push_back(Unsubscriber(
      Qorvant::interstitialADLoadFail,
      Qorvant::interstitialADLoadFail.Add([this](std::string, std::string) { OnInterstitialEnded(true); })));
  _unsubscribe.push_back(
      Unsubscriber(Qorvant::interstitialADPresent,
                   Qorvant::interstitialADPresent.Add([this](std::string) { AdvertisementStarted(); })));
  _unsubscribe.push_back(
      Unsubscriber(Qorvant::interstitialADDismiss,
                   Qorvant::interstitialADDismiss.Add([this](std::string) { OnInterstitialEnded(false); })));
  _unsubscribe.push_back(
      Unsubscriber(Qorvant::interstitialADClick,
                   Qorvant::interstitialADClick.Add([this](std::string) { OnInterstitialEnded(false); })));
  _unsubscribe.push_back(
      Unsubscriber(Qorvant::rewardVideoADPresentComplete, Qorvant::rewardVideoADPresentComplete.Add([this] {
        Finish(true);
        AdvertisementEnded();
      })));
  _unsubscribe.push_back(
      Unsubscriber(Qorvant::rewardVideoADPresentSkip, Qorvant::rewardVideoADPresentSkip.Add([this] {
        Finish(false);
        AdvertisementEnded();
        AnalyticsEvents::VideoSkipped();
      })));
  _unsubscribe.push_back(
      Unsubscriber(Qorvant::rewardVideoADPresentSuccess,
                   Qorvant::rewardVideoADPresentSuccess.Add([this] { AdvertisementStarted(); })));
  _unsubscribe.push_back(Unsubscriber(Qorvant::rewardVideoADPresentFail,
                                      Qorvant::rewardVideoADPresentFail.Add([this](std::string reason) {
                                        Finish(false);
                                        AdvertisementEnded();
                                        AnalyticsEvents::VideoFailed(reason);
                                      })));
  // A load that succeeds ends a run of failures.
  _unsubscribe.push_back(
      Unsubscriber(Qorvant::interstitialADLoadSuccess,
                   Qorvant::interstitialADLoadSuccess.Add([this](std::string) { _failedLoads = 0; })));
  Qorvant::loadInterstitial(SlotId());
}

bool QorvantMediator::IsVideoAvailable() {
  return Qorvant::isRewardVideoADAvaliable();
}

bool QorvantMediator::IsInterstitialLoaded() {
  return Qorvant::isInterstitialAvaliable(SlotId());
}

void QorvantMediator::ShowVideo(std::function<void(bool)> onComplete) {
  // Kept before the call: a failure reported inside it belongs to this request. A request
  // still waiting is ended first, so each gets one answer.
  Finish(false);
  _pending = std::move(onComplete);
  Qorvant::showRewardVideoAD();
}

void QorvantMediator::ShowInterstitial() {
  Qorvant::showInterstitial(SlotId());
}

// The callback is moved out and _pending cleared before the call, so a callback that asks for
// another video at once can store its own request without losing it here. With nothing pending it
// does nothing.
void QorvantMediator::Finish(bool watched) {
  if (!_pending) return;
  auto completion = std::move(_pending);
  _pending = nullptr;
  completion(watched);
}

// With kMaxLoadRetries at 3, failures one to three raise the count to 1, 2, 3 and reload; the
// fourth finds 3, logs "failed 4 times" and stops. Only a successful load resets the count; a
// dismissal or click reloads without changing it.
void QorvantMediator::OnInterstitialEnded(bool failedLoad) {
  AdvertisementEnded();
  if (failedLoad) {
    if (_failedLoads >= kMaxLoadRetries) {
      engine::Log::Warning("[Qorvant] Interstitial loading failed " + std::to_string(_failedLoads + 1) +
                           " times in a row; no further retry");
      return;
    }
    ++_failedLoads;
  }
  ReloadInterstitial();
}

void QorvantMediator::ReloadInterstitial() {
  // Never from inside the failure handler: on the desktop the load fails within the call.
  if (_reloadQueued) return;
  _reloadQueued = true;
  std::weak_ptr<bool> alive = _alive;
  _defer([this, alive] {
    auto live = alive.lock();
    if (!live || !*live) return;
    // Cleared before the load: a failure reported inside the call must be able to queue the next
    // retry, which the check above would otherwise drop.
    _reloadQueued = false;
    Qorvant::loadInterstitial(SlotId());
  });
}
