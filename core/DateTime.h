#pragma once
// A date and time as the saved records carry it: a count of 100-nanosecond ticks since
// 0001-01-01 00:00 and the kind of the time. Only what persistence needs lives here.
#include <cstdint>

namespace Tarnwick {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  static constexpr int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

  int64_t Ticks = 0;
  DateTimeKind Kind = DateTimeKind::Unspecified;

  static constexpr DateTime MinValue() { return {}; }
  static constexpr DateTime MaxValue() { return {kMaxTicks, DateTimeKind::Unspecified}; }

  // The stored 64-bit form: the ticks in the low 62 bits, the kind in the top two.
  constexpr uint64_t DateData() const {
    return static_cast<uint64_t>(Ticks) | (static_cast<uint64_t>(Kind) << 62);
  }
  // Kind 3 is what the platform writes for a local time in the ambiguous hour of a
  // daylight-saving change; it is still a local time.
  static constexpr DateTime FromDateData(uint64_t data) {
    uint64_t kind = data >> 62;
    return {static_cast<int64_t>(data & ((uint64_t{1} << 62) - 1)), kind == 0   ? DateTimeKind::Unspecified
                                                                    : kind == 1 ? DateTimeKind::Utc
                                                                                : DateTimeKind::Local};
  }
  constexpr bool IsValid() const { return Ticks >= 0 && Ticks <= kMaxTicks; }

  friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace Tarnwick
