#pragma once
// The kinds of coin booster; the numbers are stored in "/BoostersData.bin".
#include <cstdint>

#include "core/Nrbf/Codec.h"

enum class BoosterType : int32_t { CoinsX2 = 0, SpecialOffer = 1, Vip = 2 };

template <>
struct Tarnwick::Nrbf::EnumTraits<BoosterType> {
  static constexpr const char* Name = "BoosterType";
};
