#pragma once
// The coin-pile picture of a coins reward: "CoinsPack/" followed by the name.
#include <cstdint>

enum class CoinsSpriteName : int32_t { Small = 0, Medium = 1, Big = 2, Large = 3 };
