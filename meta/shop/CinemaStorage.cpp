/*
 * Turns the cinema's JSON asset into a list of offers on first use and hands out the same object
 * from then on. Instance fills the slot behind Kept through FromJson; SetInstanceForTests writes
 * that slot directly, so a test that sets it first keeps the asset from being loaded.
 */
#include "meta/shop/CinemaStorage.h"

#include <memory>
#include <optional>

#include "engine/JsonAsset.h"
#include "engine/Log.h"

namespace {

std::optional<CinemaStorage>& Kept() {
  static std::optional<CinemaStorage> storage;
  return storage;
}

// The popup shows coins, boosters and chests only.
bool ShowableReward(const nlohmann::json& entry) {
  // The entry is const, and operator[] on a const json must not be given a missing key, so
  // contains has to come first.
  if (!entry.is_object() || !entry.contains("Type") || !entry["Type"].is_string()) return false;
  const std::string type = entry["Type"].get<std::string>();
  return type == "Coins" || type == "Booster" || type == "Chest";
}

}  // namespace

CinemaStorage CinemaStorage::FromJson(const nlohmann::json& json) {
  CinemaStorage storage;
  if (!json.is_object() || !json.contains("RewardCinema") || !json["RewardCinema"].is_array()) {
    engine::Log::Warning(std::string("[Cinema] \"") + kPath + "\" has no \"RewardCinema\" list; no offers");
    return storage;
  }
  int index = 0;
  for (const nlohmann::json& offer : json["RewardCinema"]) {
    const nlohmann::json* rewards =
        offer.is_object() && offer.contains("Reward") ? &offer["Reward"] : nullptr;
    bool usable = rewards && rewards->is_array() && !rewards->empty() && rewards->size() <= 2;
    if (usable)
      for (const nlohmann::json& r : *rewards) usable = usable && ShowableReward(r);
    if (!usable) {
      engine::Log::Warning("[Cinema] offer " + std::to_string(index) + " of \"" + kPath +
                           "\" needs one or two coin, booster or chest rewards; skipped");
    } else {
      ::RewardCinema entry;
      entry.Reward.assign(rewards->begin(), rewards->end());
      storage.RewardCinema.push_back(std::move(entry));
    }
    // Skipped offers count too, so the number in a warning is the offer's position in the asset,
    // starting at 0.
    ++index;
  }
  return storage;
}

CinemaStorage& CinemaStorage::Instance() {
  auto& kept = Kept();
  if (!kept) {
    auto asset = engine::Resources::Load<engine::JsonAsset>(kPath);
    if (!asset) {
      engine::Log::Warning(std::string("[Cinema] no \"") + kPath + "\" asset; no offers");
      // An empty storage still fills the slot, so a missing asset is looked up and warned about
      // once.
      kept = CinemaStorage{};
    } else {
      kept = FromJson(asset->json);
    }
  }
  return *kept;
}

void CinemaStorage::SetInstanceForTests(CinemaStorage storage) {
  Kept() = std::move(storage);
}
