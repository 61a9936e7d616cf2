#pragma once
// What the two daily popups ask of the rest of the game: a rewarded video, the coin
// flight that credits a reward, and the chest popup. Tests put recorders here.
#include <functional>

#include "engine/Math.h"

struct DailyCalls {
  // Exactly one of the two callbacks runs; an empty onUnavailable shows the
  // not-available message box.
  std::function<void(std::function<void(bool)> completed, std::function<void()> onUnavailable)> showVideo;
  // Coins flying from one point to another on the message-box layer; the balance counts up
  // by `coins` on the way and `done` (may be empty) runs when the effect ends.
  std::function<void(engine::Vector3 from, engine::Vector3 to, int coins, std::function<void()> done)>
      flyCoins;
  // Opens the chest popup over the one that asks, drawing twice when doubled.
  std::function<void(bool doubled)> openChest;

  static DailyCalls& Out();
  // Back to the game's own calls.
  static void Reset();
};
