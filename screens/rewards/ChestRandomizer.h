#pragma once
// The chest's weighted draw: every storage entry takes a run of slots in proportion to
// its weight, and each reel cell draws one slot that no other cell on the reel holds.
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "screens/rewards/ChestRewardStorage.h"

class ChestRandomizer {
 public:
  explicit ChestRandomizer(const std::vector<ChestBonusInfo>& storage,
                           uint32_t seed = std::random_device{}());

  // Each entry, in storage order, DropChance * 100 / sum + 1 times (integer division;
  // with a sum of 0 every entry has one slot).
  static std::vector<ChestBonusInfo> BuildSlots(const std::vector<ChestBonusInfo>& storage);

  const std::vector<ChestBonusInfo>& Data() const { return _data; }
  // The slots a draw may pick: all but the last one; a list of one slot keeps it.
  int DrawableCount() const;

  // A slot index not on the reel, uniformly, remembered as the newest on the reel. When
  // every drawable slot is already on the reel (a storage too small for it) a slot is
  // shared rather than waited for. -1 when there are no slots at all.
  int Draw();
  const ChestBonusInfo& Entry(int index) const { return _data.at(static_cast<size_t>(index)); }
  // The leftmost cell left the reel: its slot is free again. Nothing on an empty reel.
  void ReleaseOldest();
  void Clear() { _usedIndexes.clear(); }
  const std::deque<int>& UsedIndexes() const { return _usedIndexes; }

  void Seed(uint32_t seed) { _random.seed(seed); }

 private:
  std::vector<ChestBonusInfo> _data;
  std::deque<int> _usedIndexes;
  std::mt19937 _random;
};
