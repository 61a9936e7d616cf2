#pragma once
// The device's wall clock as DateTime values, the conversion of UTC to the device's
// local time, and the parsing of HTTP dates.
#include <cstdint>
#include <functional>
#include <string>

#include "core/DateTime.h"

namespace Tarnwick::Clock {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kUnixEpochTicks = 621355968000000000;  // 1970-01-01

DateTime UtcNow();
DateTime LocalNow();
// A UTC (or unspecified) time in the device's time zone, kind Local.
DateTime ToLocalTime(DateTime utc);
DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind);
DateTime AddSeconds(DateTime t, double seconds);
// "2024-05-01 11:00:00" style, for logs.
std::string ToString(DateTime t);

// Civil date and time to ticks; false for impossible dates.
bool MakeTicks(int year, int month, int day, int hour, int minute, int second, int64_t& ticks);

// Parses an HTTP date in the IMF-fixdate form ("Sun, 06 Nov 1994 08:49:37 GMT") and the
// two obsolete forms (RFC 850 "Sunday, 06-Nov-94 08:49:37 GMT" and asctime
// "Sun Nov  6 08:49:37 1994"). The result has kind Utc.
bool ParseHttpDate(const std::string& text, DateTime& utc);

// Replaces the device clock (microseconds since 1970, UTC) in tests; nullptr restores it.
void SetDeviceClockForTests(std::function<int64_t()> unixMicros);

}  // namespace Tarnwick::Clock
