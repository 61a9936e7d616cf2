#pragma once
// The random draws of the level and menu effects: sizes, speeds, delays and scatter.
// One seeded generator, so a test can make the draws repeat.
#include <cstdint>

#include "engine/Math.h"

class EffectsRandom {
 public:
  // A value in [min, max].
  static float Range(float min, float max);
  // A whole number in [min, maxExclusive); min when the range is empty.
  static int RangeInt(int min, int maxExclusive);
  // A point inside the unit circle, uniform over its area.
  static engine::Vector2 InsideUnitCircle();
  static void Seed(uint32_t seed);
};
