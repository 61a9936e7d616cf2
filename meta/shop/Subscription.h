#pragma once
// The VIP switch and the goods that follow it: an unlimited Vip booster, the video unlock
// of every level not yet playable, and the Vip characters. Off at every start, never
// saved; only the debug menu's VIP button writes it.
#include "engine/Event.h"

class Subscription {
 public:
  static bool Enabled() { return _enabled; }
  // Runs every time, also when the value does not change.
  static void SetEnabled(bool value);
  static engine::Event<> Activated;
  static engine::Event<> Deactivated;

 private:
  static void SetGoodsEnabled(bool value);
  static bool _enabled;
};
