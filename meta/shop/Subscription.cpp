/*
 * Flips an in-memory flag, announces the change and then hands out or withdraws the goods that go
 * with it. Assigning to Enabled and calling SetEnabled take the same path.
 */
#include "meta/shop/Subscription.h"

#include "engine/Log.h"
#include "meta/MetaHooks.h"
#include "meta/shop/ShopSeams.h"
#include "platform/analytics/MilestoneTracker.h"

bool Subscription::_enabled = false;
Subscription::Switch Subscription::Enabled;
engine::Event<> Subscription::Activated;
engine::Event<> Subscription::Deactivated;

void Subscription::SetEnabled(bool value) {
  // Set before the event, so a handler that reads Enabled sees the new value. The goods change
  // only after the handlers have run.
  _enabled = value;
  if (value)
    Activated();
  else
    Deactivated();
  SetGoodsEnabled(value);
}

void Subscription::SetGoodsEnabled(bool value) {
  ShopSeams& seams = ShopSeams::Get();
  if (value) {
    if (seams.AddVipBooster)
      seams.AddVipBooster();
    else
      engine::Log::Warning("[Subscription] no boosters manager to add the Vip booster");
    MilestoneTracker::SubscriptionPurchased();
    // Video unlocks stay after the switch goes off again.
    if (auto& unlock = MetaHooks::Get().SetUnlockLevelsAfterSubscription) unlock(true);
  } else {
    if (seams.RemoveVipBooster)
      seams.RemoveVipBooster();
    else
      engine::Log::Warning("[Subscription] no boosters manager to remove the Vip booster");
  }
  // Outside the branches because this call takes the value itself and serves both directions.
  if (seams.SetVipCharactersAvailable)
    seams.SetVipCharactersAvailable(value);
  else
    engine::Log::Warning("[Subscription] no characters manager for the Vip characters");
}
