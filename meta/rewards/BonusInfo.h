#pragma once
// One reward as the configuration assets describe it.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "core/CharacterType.h"
#include "meta/rewards/BonusType.h"
#include "meta/rewards/BoosterType.h"
#include "meta/rewards/CoinsSpriteName.h"

struct BonusInfo {
  BonusType Type = BonusType::Coins;
  // Coins: the coins granted; Character: the coins granted instead when already held.
  int32_t CoinsCount = 0;
  ::CharacterType CharacterType{};
  CoinsSpriteName SpriteName = CoinsSpriteName::Small;
  // Booster: minutes.
  int32_t BoosterDuration = 0;
  ::BoosterType BoosterType = ::BoosterType::CoinsX2;

  BonusInfo() = default;
  explicit BonusInfo(BonusType type) : Type(type) {}
  BonusInfo(BonusType type, int32_t coinsCount, CoinsSpriteName spriteName)
      : Type(type), CoinsCount(coinsCount), SpriteName(spriteName) {}

  // Reads one entry of an asset ("Type": "Coins", "CoinsCount": 100, ...); nothing, with
  // the reason, when a name or a number is not one the game knows.
  static std::optional<BonusInfo> FromJson(const nlohmann::json& json, std::string& error);
};
