#pragma once
// One level's row of the level configuration: its coin price and difficulty.
#include <cstdint>

enum class Complexity : int32_t { Easy = 0, Medium = 1, Hard = 2 };

struct LevelData {
  int32_t Cost = 0;
  ::Complexity Complexity = ::Complexity::Easy;
};
