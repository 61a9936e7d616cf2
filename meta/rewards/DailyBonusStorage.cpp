/*
 * Reads the reward calendar from JSON and keeps a single copy for the process. Parse and Instance
 * share one reader, which accepts a calendar only as a whole, so a single bad day rejects all of
 * them. Instance caches a failure too, as an empty storage.
 */
#include "meta/rewards/DailyBonusStorage.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/JsonAsset.h"
#include "engine/Log.h"

namespace {
std::unique_ptr<DailyBonusStorage> gInstance;

bool FromJson(const nlohmann::json& json, DailyBonusStorage& out, std::string& error) {
  if (!json.is_object() || !json.contains("Storage") || !json["Storage"].is_array()) {
    error = "no \"Storage\" list";
    return false;
  }
  const nlohmann::json& list = json["Storage"];
  if (list.size() != DailyBonusStorage::kDays) {
    error = "the calendar has " + std::to_string(list.size()) + " days, not " +
            std::to_string(DailyBonusStorage::kDays);
    return false;
  }
  std::vector<BonusInfo> days;
  for (const nlohmann::json& entry : list) {
    std::optional<BonusInfo> info = BonusInfo::FromJson(entry, error);
    if (!info) {
      // The days read so far give the zero-based number of the failing one: after three good
      // entries the text says day 3.
      error = "day " + std::to_string(days.size()) + ": " + error;
      return false;
    }
    days.push_back(*info);
  }
  // Assigned only after the last day was read, so a failure leaves `out` untouched.
  out.Storage = std::move(days);
  return true;
}
}  // namespace

bool DailyBonusStorage::Parse(const std::string& text, DailyBonusStorage& out, std::string& error) {
  // With exceptions turned off, malformed text comes back as a discarded value.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    error = "not JSON";
    return false;
  }
  return FromJson(json, out, error);
}

const DailyBonusStorage& DailyBonusStorage::Instance() {
  if (gInstance) return *gInstance;
  // Set before loading, so an unusable asset is logged once and not loaded again on later calls.
  gInstance = std::make_unique<DailyBonusStorage>();
  std::shared_ptr<engine::JsonAsset> asset = engine::Resources::Load<engine::JsonAsset>(kPath);
  std::string error = "missing";
  DailyBonusStorage loaded;
  if (asset && FromJson(asset->json, loaded, error)) {
    *gInstance = std::move(loaded);
  } else {
    engine::Log::Error(std::string("[DailyBonus] The storage \"") + kPath + "\" is not usable (" + error +
                       "); no daily reward is offered");
  }
  return *gInstance;
}

// References obtained from Instance() are invalid after this; the next call loads afresh.
void DailyBonusStorage::ResetForTests() {
  gInstance.reset();
}
