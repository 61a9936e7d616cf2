#pragma once
// A mediator over the publisher's ad plug-in (the Qorvant bridge). Nothing selects it:
// the controller always uses the network mediator.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/IMediator.h"

class QorvantMediator final : public IMediator {
 public:
  // A failed interstitial load is retried on a later frame, at most this many times in
  // a row (the desktop reports the failure inside the load call itself).
  static constexpr int kMaxLoadRetries = 3;

  // defer runs an action on a later frame (tests pass their own queue); empty: DelayedCall.
  explicit QorvantMediator(std::function<void(std::function<void()>)> defer = {});
  ~QorvantMediator() override;

  bool IsVideoAvailable() override;
  bool IsInterstitialLoaded() override;
  void Init() override;
  void ShowVideo(std::function<void(bool)> onComplete) override;
  void ShowInterstitial() override;

  int FailedLoadsInARow() const { return _failedLoads; }

 private:
  void Finish(bool watched);
  void ReloadInterstitial();
  void OnInterstitialEnded(bool failedLoad);

  std::function<void(std::function<void()>)> _defer;
  std::function<void(bool)> _pending;
  int _failedLoads = 0;
  bool _reloadQueued = false;
  std::vector<std::function<void()>> _unsubscribe;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
