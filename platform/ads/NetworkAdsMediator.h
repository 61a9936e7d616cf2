#pragma once
// The mediator in use: rewarded videos and interstitials over the ad mediation SDK.
#include <functional>
#include <memory>

#include "platform/ads/IAdSdk.h"
#include "platform/ads/IMediator.h"

class NetworkAdsMediator final : public IMediator {
 public:
  // defer runs an action on a later frame (tests pass their own queue); empty: DelayedCall.
  explicit NetworkAdsMediator(std::shared_ptr<IAdSdk> sdk,
                              std::function<void(std::function<void()>)> defer = {});

  bool IsVideoAvailable() override;
  bool IsInterstitialLoaded() override;
  void Init() override;
  void ShowVideo(std::function<void(bool)> onComplete) override;
  void ShowInterstitial() override;

  // What the display listener does with one state (the tag is not used).
  void OnDisplayState(const std::string& state);
  bool HasPendingCompletion() const { return static_cast<bool>(_pending); }

 private:
  // Calls the pending completion once and forgets it first, so a state that arrives
  // inside the callback cannot call it again.
  void Finish(bool watched);

  std::shared_ptr<IAdSdk> _sdk;
  std::function<void(std::function<void()>)> _defer;
  std::function<void(bool)> _pending;
  // Which request the pending completion belongs to: a deferred check after "hide" must
  // not end a later request.
  unsigned _pendingId = 0;
  // Lets a deferred check see that this mediator is gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
