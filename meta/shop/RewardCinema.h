#pragma once
// One cinema offer: one or two rewards, the first shown on the left. Each entry is kept as
// its asset object ("Type", "CoinsCount", "BoosterType", "BoosterDuration", ...), which
// the reward records read when the offer is granted.
#include <nlohmann/json.hpp>
#include <vector>

struct RewardCinema {
  std::vector<nlohmann::json> Reward;
};
