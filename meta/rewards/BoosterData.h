#pragma once
// One held coin booster as it is stored: its kind, when it was granted and when it ends
// (the latest date for one that never ends).
#include "core/DateTime.h"
#include "core/Nrbf/Codec.h"
#include "meta/rewards/BoosterType.h"

struct BoosterData {
  BoosterType Type = BoosterType::CoinsX2;
  Tarnwick::DateTime StartTime;
  Tarnwick::DateTime EndTime;
  bool UnlimitedBonus = false;

  BoosterData() = default;
  BoosterData(BoosterType type, Tarnwick::DateTime startTime, float durationMinutes, bool unlimited);

  // EndTime minus trusted now, in ticks.
  int64_t Duration() const;

  friend bool operator==(const BoosterData&, const BoosterData&) = default;
};

template <>
struct Tarnwick::Nrbf::ClassTraits<BoosterData> {
  using T = BoosterData;
  static constexpr const char* Name = "BoosterData";
  static constexpr auto Fields =
      std::make_tuple(Field("Type", &T::Type), Field("StartTime", &T::StartTime),
                      Field("EndTime", &T::EndTime), Field("UnlimitedBonus", &T::UnlimitedBonus));
};
