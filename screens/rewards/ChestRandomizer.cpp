/*
 * Turns the weights into a flat list of slots once, at construction, then picks slot indexes
 * uniformly, so an entry's odds come from how many slots it fills. Draw adds each index at the
 * back of a queue and ReleaseOldest frees the front one.
 */
#include "screens/rewards/ChestRandomizer.h"

#include <algorithm>

ChestRandomizer::ChestRandomizer(const std::vector<ChestBonusInfo>& storage, uint32_t seed)
    : _data(BuildSlots(storage)), _random(seed) {}

std::vector<ChestBonusInfo> ChestRandomizer::BuildSlots(const std::vector<ChestBonusInfo>& storage) {
  int64_t sum = 0;
  for (const ChestBonusInfo& e : storage) sum += std::max<int32_t>(e.DropChance, 0);
  std::vector<ChestBonusInfo> slots;
  for (const ChestBonusInfo& e : storage) {
    // Weights 1 and 3 give 25 + 1 and 75 + 1 slots, 102 in all.
    const int64_t share = sum == 0 ? 0 : int64_t{std::max<int32_t>(e.DropChance, 0)} * 100 / sum;
    slots.insert(slots.end(), static_cast<size_t>(share + 1), e);
  }
  return slots;
}

int ChestRandomizer::DrawableCount() const {
  const int n = static_cast<int>(_data.size());
  return n <= 1 ? n : n - 1;
}

int ChestRandomizer::Draw() {
  const int n = DrawableCount();
  if (n == 0) return -1;
  std::vector<int> free;
  free.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    if (std::find(_usedIndexes.begin(), _usedIndexes.end(), i) == _usedIndexes.end()) free.push_back(i);
  int index;
  if (free.empty()) {
    index = std::uniform_int_distribution<int>(0, n - 1)(_random);
  } else {
    index = free[std::uniform_int_distribution<size_t>(0, free.size() - 1)(_random)];
  }
  // A shared index is queued twice, so it is free again only after both copies are released.
  _usedIndexes.push_back(index);
  return index;
}

void ChestRandomizer::ReleaseOldest() {
  if (!_usedIndexes.empty()) _usedIndexes.pop_front();
}
