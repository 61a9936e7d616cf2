#pragma once
// The pack catalogue and its grant. Choosing a pack grants it at once (there is no store
// on the desktop); every screen's reaction to a grant runs in a PurchaseComplete handler.
// Display prices come from a local list keyed by product id. Main thread only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/CharacterType.h"
#include "engine/Event.h"
#include "meta/shop/Pack.h"

class PurchaseManager {
 public:
  static constexpr const char* PurchasedPacksKey = "PurchasedPacks";
  // The price list: {"coins_pack_1": "0.99$", ...}.
  static constexpr const char* kPriceListPath = "Shop/PriceList";

  static PurchaseManager& Instance();

  // Once per start, after the characters manager: loads the price list and picks the
  // starter pack this run offers.
  void Init();

  // Grants the pack, then raises PurchaseComplete (also when the grant was declined).
  static void BuyPack(Pack pack);
  static engine::Event<Pack> PurchaseComplete;
  // Inside a PurchaseComplete handler: whether this choice granted anything (a starter
  // pack already received raises the event with nothing granted).
  static bool LastGrantGiven() { return _lastGrantGiven; }

  static Pack CurrentStarterPack;
  // In catalogue order; no entry for Undefined.
  static const std::vector<std::pair<Pack, std::string>>& ProductIds();

  static int GetCoinsValue(Pack pack);
  // MusicBoy stands for "no character".
  static CharacterType GetCharacterType(Pack pack);
  static std::string GetPackPrice(Pack pack);
  static std::string GetPackPrice(CharacterType characterType);
  static bool IsPackPurchased(Pack pack);
  static bool IsStarterPackAvailable();
  static Pack GenerateStarterPack();
  static Pack GetPackById(const std::string& id);
  static void SavePackPurchaseResult(Pack pack);

  // Reads the price list asset; false (logged) when it is missing or unreadable, and the
  // prices then read as not initialised.
  static bool LoadPriceList(const std::string& path = kPriceListPath);
  // A uniform draw in [0, count); replaceable in tests.
  static std::function<int(int count)> RandomIndex;
  // Forgets the price list and the starter-pack choice (tests).
  static void ResetForTests();

 private:
  PurchaseManager() = default;
  // False when the grant was declined.
  static bool OnPurchaseComplete(Pack pack);
  static bool _priceListLoaded;
  static std::vector<std::pair<std::string, std::string>> _prices;
  static bool _buying;
  static bool _lastGrantGiven;
};
