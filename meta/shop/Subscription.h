#pragma once
// The VIP switch and the goods that follow it: an unlimited Vip booster, the video unlock
// of every level not yet playable, and the Vip characters. Off at every start, never
// saved; only the debug menu's VIP button writes it.
#include "engine/Event.h"

class Subscription {
 public:
  // Reads as a bool; assigning a bool runs SetEnabled.
  class Switch {
   public:
    Switch() = default;
    Switch(const Switch&) = default;
    // Copying one switch into another would skip the steps.
    Switch& operator=(const Switch&) = delete;
    operator bool() const { return Subscription::_enabled; }
    Switch& operator=(bool value);
  };
  static Switch Enabled;
  // Runs every time, also when the value does not change.
  static void SetEnabled(bool value);
  static engine::Event<> Activated;
  static engine::Event<> Deactivated;

 private:
  static void SetGoodsEnabled(bool value);
  static bool _enabled;
};

inline Subscription::Switch& Subscription::Switch::operator=(bool value) {
  Subscription::SetEnabled(value);
  return *this;
}
