/*
 * Draws effect values from one generator, created on first use with a seed from the random device;
 * Seed restarts its sequence.
 */
#include "gameplay/effects/EffectsRandom.h"

#include <cmath>
#include <numbers>
#include <random>

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}
}  // namespace

float EffectsRandom::Range(float min, float max) {
  std::uniform_real_distribution<float> d(0.0f, 1.0f);
  return min + (max - min) * d(Generator());
}

int EffectsRandom::RangeInt(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // This distribution includes both ends, hence the minus one.
  std::uniform_int_distribution<int> d(min, maxExclusive - 1);
  return d(Generator());
}

engine::Vector2 EffectsRandom::InsideUnitCircle() {
  // Half the radius covers a quarter of the area, and the root gives r below 0.5 for just a
  // quarter of the draws.
  const float r = std::sqrt(Range(0.0f, 1.0f));
  const float a = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  return {r * std::cos(a), r * std::sin(a)};
}

void EffectsRandom::Seed(uint32_t seed) {
  Generator().seed(seed);
}
