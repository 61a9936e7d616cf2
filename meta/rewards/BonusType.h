#pragma once
// The kinds of reward that chests, the daily bonus and the cinema hand out.
#include <cstdint>

enum class BonusType : int32_t { Coins = 0, Character = 1, Booster = 2, Chest = 3 };
