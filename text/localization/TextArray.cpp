/*
 * Draws keys by walking a shuffled list of indexes, rebuilt when the key count changes and
 * reshuffled when the walk starts or runs out.
 */
#include "text/localization/TextArray.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace Tarnwick::Localization {

std::string TextArray::RandomNextKey() {
  const std::vector<std::string>& keys = Array();
  if (keys.empty()) return {};
  if (_indexes.size() != keys.size()) {
    _indexes.resize(keys.size());
    std::iota(_indexes.begin(), _indexes.end(), 0);
    // The cursor sits before the start, so the increment below lands on 0 and shuffles the fresh
    // order.
    _cursorRandom = -1;
  }
  ++_cursorRandom;
  if (_cursorRandom >= static_cast<int>(_indexes.size())) {
    _cursorRandom = 0;
    Shuffle();
  } else if (_cursorRandom == 0) {
    Shuffle();
  }
  return keys[_indexes[_cursorRandom]];
}

void TextArray::Shuffle() {
  static std::mt19937 random{std::random_device{}()};
  std::shuffle(_indexes.begin(), _indexes.end(), random);
}

}  // namespace Tarnwick::Localization
