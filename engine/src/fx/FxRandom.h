#pragma once
// The effects' own random numbers: a small PCG step, so a seed gives the same particles
// on every platform and standard library.
#include <cstdint>

namespace engine::fx::detail {

inline uint32_t NextRandom32(uint64_t& state) {
  uint64_t old = state;
  state = old * 6364136223846793005ULL + 1442695040888963407ULL;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

// In [0, 1).
inline float NextRandom01(uint64_t& state) {
  return (NextRandom32(state) >> 8) * (1.0f / 16777216.0f);
}

inline uint64_t SeedState(uint32_t seed) {
  uint64_t s = 0;
  NextRandom32(s);
  s += seed;
  NextRandom32(s);
  return s;
}

}  // namespace engine::fx::detail
