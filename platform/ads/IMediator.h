#pragma once
// One ad network as the ads controller drives it: rewarded videos and interstitials.
#include <functional>

#include "engine/Event.h"

class IMediator {
 public:
  virtual ~IMediator() = default;
  // Raised when an ad takes the screen and when it leaves it (the controller mutes the
  // music between them).
  engine::Event<> AdvertisementStarted;
  engine::Event<> AdvertisementEnded;

  virtual bool IsVideoAvailable() = 0;
  virtual bool IsInterstitialLoaded() = 0;
  virtual void Init() = 0;
  // onComplete(true): watched to the end; false: ended early or failed to show.
  virtual void ShowVideo(std::function<void(bool)> onComplete) = 0;
  virtual void ShowInterstitial() = 0;
};
