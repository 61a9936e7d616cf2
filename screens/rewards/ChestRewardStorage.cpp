/*
 * Reads the weighted reward list from a JSON asset, checks it entry by entry and keeps one copy
 * for the whole process. Parse and Instance both go through FromJson, so text and the loaded asset
 * meet the same rules. One bad entry rejects the whole list, and Instance then pays from Fallback.
 */
#include "screens/rewards/ChestRewardStorage.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/JsonAsset.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
std::unique_ptr<ChestRewardStorage> gInstance;

// Fills a local list and moves it into out only at the end, so a failed read leaves out as it was
// and puts the reason in error.
bool FromJson(const nlohmann::json& json, ChestRewardStorage& out, std::string& error) {
  if (!json.is_object() || !json.contains("Storage") || !json["Storage"].is_array()) {
    error = "no \"Storage\" list";
    return false;
  }
  std::vector<ChestBonusInfo> entries;
  for (const nlohmann::json& entry : json["Storage"]) {
    const std::string where = "entry " + std::to_string(entries.size()) + ": ";
    std::optional<BonusInfo> info = BonusInfo::FromJson(entry, error);
    if (!info) {
      error = where + error;
      return false;
    }
    if (info->Type == BonusType::Chest) {
      error = where + "a chest cannot hold a chest";
      return false;
    }
    ChestBonusInfo chest;
    static_cast<BonusInfo&>(chest) = *info;
    if (entry.contains("DropChance")) {
      const nlohmann::json& w = entry["DropChance"];
      // The range is tested in 64 bits before the value is narrowed: 4294967297 cut to 32 bits
      // first would pass as 1.
      if (!w.is_number_integer() || w.get<int64_t>() < 0 || w.get<int64_t>() > 1'000'000) {
        error = where + "\"DropChance\" is not a whole number from 0 to 1000000";
        return false;
      }
      chest.DropChance = w.get<int32_t>();
    }
    entries.push_back(chest);
  }
  if (entries.empty()) {
    error = "the list is empty";
    return false;
  }
  out.Storage = std::move(entries);
  return true;
}
}  // namespace

bool ChestRewardStorage::Parse(const std::string& text, ChestRewardStorage& out, std::string& error) {
  // The false turns exceptions off, so malformed text comes back as a discarded value.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    error = "not JSON";
    return false;
  }
  return FromJson(json, out, error);
}

ChestRewardStorage ChestRewardStorage::Fallback() {
  ChestRewardStorage s;
  ChestBonusInfo coins;
  coins.Type = BonusType::Coins;
  coins.CoinsCount = 100;
  coins.SpriteName = CoinsSpriteName::Small;
  coins.DropChance = 1;
  s.Storage.push_back(coins);
  return s;
}

const ChestRewardStorage& ChestRewardStorage::Instance() {
  if (gInstance) return *gInstance;
  gInstance = std::make_unique<ChestRewardStorage>();
  std::shared_ptr<engine::JsonAsset> asset = engine::Resources::Load<engine::JsonAsset>(kPath);
  // This text is logged when there is no asset, since FromJson is then never called to replace it.
  std::string error = "missing";
  ChestRewardStorage loaded;
  if (asset && FromJson(asset->json, loaded, error)) {
    *gInstance = std::move(loaded);
  } else {
    engine::Log::Error(std::string("[Chest] The storage \"") + kPath + "\" is not usable (" + error +
                       "); chests pay 100 coins");
    *gInstance = Fallback();
  }
  return *gInstance;
}

// References handed out by Instance end here, and the next call loads the asset again.
void ChestRewardStorage::ResetForTests() {
  gInstance.reset();
}
