#pragma once
// The goods the shop, the offers and the character screen hand out. Each pack is one bit;
// the value's name is what analytics and the warnings print, and the stored
// "PurchasedPacks" record carries the numbers, so neither may change.
#include <cstdint>
#include <string>

#include "core/Nrbf/Codec.h"

enum class Pack : int32_t {
  Undefined = 0,
  Coins1 = 2,
  Coins2 = 4,
  Coins3 = 8,
  Coins4 = 16,
  SpecialOffer = 32,
  Subscription = 64,
  Student = 128,
  Arab = 256,
  Cyborg = 512,
  Paleo = 1024,
  Generals = 2048,
  Clown = 4096,
  GasMask = 8192,
  BeardedMan = 16384,
  Blonde = 32768,
  StarterPack1 = 65536,
  StarterPack2 = 131072,
  StarterPack3 = 262144,
  UnlockAllLevels = 524288,
};

inline constexpr int32_t kCoinPacksMask = 0x1E;
inline constexpr int32_t kStarterPacksMask = 0x70000;

constexpr Pack operator|(Pack a, Pack b) {
  return static_cast<Pack>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasAnyBit(Pack pack, int32_t mask) {
  return (static_cast<int32_t>(pack) & mask) != 0;
}

// The value's name ("Coins1"); a combination or an unknown value gives its decimal digits.
std::string PackName(Pack pack);

template <>
struct Tarnwick::Nrbf::EnumTraits<Pack> {
  static constexpr const char* Name = "Pack";
};
