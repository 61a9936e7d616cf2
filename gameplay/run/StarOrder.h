#pragma once
// Orders a level's stars by world x for indexing; stars at the same x keep the order in
// which they registered, so equal positions never swap ranks between loads.
#include <algorithm>
#include <vector>

template <typename T, typename GetX>
void StableOrderByX(std::vector<T>& items, GetX getX) {
  std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) { return getX(a) < getX(b); });
}
