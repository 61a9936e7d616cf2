#pragma once
// The coin balance: loaded at start, saved as the typed preference "Coins" whenever
// it changes, and announced through CoinsChanged.
#include "engine/Event.h"

class PlayerData {
 public:
  static int Coins() { return _coins; }
  // A different value is stored, saved, then announced; the same value does nothing.
  static void SetCoins(int value);
  // Raised with the new balance after every change.
  static engine::Event<int> CoinsChanged;
  // Coins = the saved balance, 1500 on the first start.
  static void Init();

  static constexpr const char* kCoinsKey = "Coins";
  static constexpr int kStartCoins = 1500;

 private:
  static int _coins;
};
