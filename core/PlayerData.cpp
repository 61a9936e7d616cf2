/*
 * Startup and later changes both go through SetCoins, so loading a balance other than 0 also saves
 * and announces it.
 */
#include "core/PlayerData.h"

#include "core/PrefsSerializer.h"

int PlayerData::_coins = 0;
engine::Event<int> PlayerData::CoinsChanged("PlayerData.CoinsChanged");

void PlayerData::SetCoins(int value) {
  if (value == _coins) return;
  _coins = value;
  PrefsSerializer::Save(kCoinsKey, _coins);
  CoinsChanged.Raise(_coins);
}

void PlayerData::Init() {
  SetCoins(PrefsSerializer::Load<int>(kCoinsKey, kStartCoins));
}
