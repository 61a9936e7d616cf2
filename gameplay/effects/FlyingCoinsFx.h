#pragma once
// Seven coins burst from where a menu reward came from, scatter and fly into the coin
// counter while the balance counts up. It is also where such rewards are credited:
// callers pass the amount and never add it themselves.
#include <functional>

#include "engine/Math.h"

class FlyingCoinsFx {
 public:
  static constexpr float LifeTime = 3.0f;
  static constexpr int kCoins = 7;
  static constexpr float kMaxDelay = 0.4f;
  static constexpr float kScatterRadius = 4.0f;
  static constexpr float kScatterTime = 0.3f;
  static constexpr float kFlightTime = 1.3f;
  static constexpr float kCountStart = 1.6f;
  static constexpr float kCountTime = 1.0f;

  // coinsReward of 0 or less only plays the visual; onComplete (may be empty) runs at 3 s.
  static void Play(engine::Vector3 startPosition, engine::Vector3 endPosition, int layer,
                   std::function<void()> onComplete, int coinsReward);
};
