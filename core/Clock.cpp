/*
 * Reads the current time as microseconds since 1970, from the system clock or a replacement, and
 * turns it into ticks counted from year 1. Civil dates go through a day count, which serves both
 * the tick conversion and the weekday check. The HTTP date parser picks one of three layouts,
 * reads the fields at fixed positions and leaves the range checks to the tick conversion. A mutex
 * guards the replaceable clock.
 */
#include "core/Clock.h"

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace Tarnwick::Clock {
namespace {

// Guards gClock, which one thread may replace while another reads the time.
std::mutex gMutex;
std::function<int64_t()> gClock;

int64_t NowMicros() {
  {
    // The replacement runs with the lock held, so it must not read the time through this namespace
    // or replace the clock itself.
    std::lock_guard lock(gMutex);
    if (gClock) return gClock();
  }
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // January and February count as months 10 and 11 of the year before, so a leap day falls at the
  // end of the counted year.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the year counted from 1 March: 1 April gives (153 + 2) / 5 = 31, the days of March
  // before it.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days, and 719468 moves day 0 to 1970-01-01: that date has era 4 and
  // doe 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

int MonthIndex(const char* s) {
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int i = 0; i < 12; ++i)
    if (std::strncmp(s, months[i], 3) == 0) return i + 1;
  // Real months start at 1, so callers can test the result as a failure flag.
  return 0;
}

// 0 for Monday to 6 for Sunday; -1 for no day name.
int DayName(const std::string& s, bool full) {
  static const char* shortNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static const char* longNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                    "Friday", "Saturday", "Sunday"};
  for (int i = 0; i < 7; ++i)
    if (s == (full ? longNames[i] : shortNames[i])) return i;
  return -1;
}

// 0 for Monday to 6 for Sunday; 1970-01-01 was a Thursday.
int Weekday(int year, int month, int day) {
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  // The second remainder lifts negative values: 1969-12-28 is day -4, -1 % 7 is -1, and adding 7
  // gives 6, Sunday.
  return static_cast<int>(((days + 3) % 7 + 7) % 7);
}

// On false, out may hold a partial number.
bool Digits(const std::string& s, size_t at, size_t n, int& out) {
  if (at + n > s.size()) return false;
  out = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

// Checks only the shape hh:mm:ss; 99:99:99 passes here and fails in MakeTicks.
bool Time(const std::string& s, size_t at, int& h, int& m, int& sec) {
  return at + 8 <= s.size() && Digits(s, at, 2, h) && s[at + 2] == ':' && Digits(s, at + 3, 2, m) &&
         s[at + 5] == ':' && Digits(s, at + 6, 2, sec);
}

}  // namespace

bool MakeTicks(int year, int month, int day, int hour, int minute, int second, int64_t& ticks) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be in range before it indexes days below.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  int maxDay = days[month - 1] + (month == 2 && leap ? 1 : 0);
  if (day > maxDay || hour > 23 || minute > 59 || second > 60 || hour < 0 || minute < 0 || second < 0)
    return false;
  if (second == 60) second = 59;  // a leap second reads as the last second of the minute
  int64_t secs = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
                 hour * 3600 + minute * 60 + second;
  ticks = kUnixEpochTicks + secs * kTicksPerSecond;
  return true;
}

DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
  return {kUnixEpochTicks + seconds * kTicksPerSecond, kind};
}

DateTime UtcNow() {
  int64_t us = NowMicros();
  // One microsecond is ten ticks.
  return {kUnixEpochTicks + us * 10, DateTimeKind::Utc};
}

DateTime ToLocalTime(DateTime utc) {
  int64_t secs = (utc.Ticks - kUnixEpochTicks) / kTicksPerSecond;
  int64_t rem = (utc.Ticks - kUnixEpochTicks) % kTicksPerSecond;
  time_t t = static_cast<time_t>(secs);
  tm local{};
  localtime_r(&t, &local);
  (void)rem;
  // tm_gmtoff is the zone's offset at that instant, daylight saving included; adding it to the
  // full tick count keeps the fraction of a second.
  return {utc.Ticks + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond, DateTimeKind::Local};
}

DateTime LocalNow() {
  return ToLocalTime(UtcNow());
}

// The kind is kept and negative seconds move back; 1.5 adds 15,000,000 ticks.
DateTime AddSeconds(DateTime t, double seconds) {
  return {t.Ticks + static_cast<int64_t>(seconds * static_cast<double>(kTicksPerSecond)), t.Kind};
}

std::string ToString(DateTime t) {
  int64_t secs = (t.Ticks - kUnixEpochTicks) / kTicksPerSecond;
  time_t tt = static_cast<time_t>(secs);
  tm c{};
  // gmtime_r applies no zone, so a Local value prints its own local clock reading.
  gmtime_r(&tt, &c);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.tm_year + 1900, c.tm_mon + 1, c.tm_mday,
                c.tm_hour, c.tm_min, c.tm_sec);
  return buf;
}

// Writes utc only on success. The position of the comma, or its absence, selects the layout, and
// weekday is set on the way for the check at the end.
bool ParseHttpDate(const std::string& s, DateTime& utc) {
  int day = 0, month = 0, year = 0, h = 0, m = 0, sec = 0, weekday = -1;
  auto comma = s.find(',');
  if (comma == 3 && (weekday = DayName(s.substr(0, 3), false)) >= 0) {
    // IMF-fixdate: "Sun, 06 Nov 1994 08:49:37 GMT" (29 characters).
    if (s.size() != 29 || s[4] != ' ' || !Digits(s, 5, 2, day) || s[7] != ' ' ||
        !(month = MonthIndex(&s[8])) || s[11] != ' ' || !Digits(s, 12, 4, year) || s[16] != ' ' ||
        !Time(s, 17, h, m, sec) || s.compare(25, 4, " GMT") != 0)
      return false;
  } else if (comma != std::string::npos && (weekday = DayName(s.substr(0, comma), true)) >= 0) {
    // RFC 850: "Sunday, 06-Nov-94 08:49:37 GMT".
    size_t p = comma + 2;
    // The length is tested first, so the fixed offsets after it stay inside the string; "Sunday,"
    // puts p at 8 and needs 30 characters.
    if (s.size() != p + 22 || s[comma + 1] != ' ' || !Digits(s, p, 2, day) || s[p + 2] != '-' ||
        !(month = MonthIndex(&s[p + 3])) || s[p + 6] != '-' || !Digits(s, p + 7, 2, year) ||
        s[p + 9] != ' ' || !Time(s, p + 10, h, m, sec) || s.compare(p + 18, 4, " GMT") != 0)
      return false;
    // Two-digit years: the nearer century, as RFC 7231 asks (50 years ahead at most).
    year += year < 70 ? 2000 : 1900;
  } else if (comma == std::string::npos && s.size() == 24 &&
             (weekday = DayName(s.substr(0, 3), false)) >= 0 && s[3] == ' ') {
    // asctime: "Sun Nov  6 08:49:37 1994".
    if (!(month = MonthIndex(&s[4])) || s[7] != ' ') return false;
    // A one-digit day is padded with a space, so its digit sits at index 9.
    if (s[8] == ' ') {
      if (!Digits(s, 9, 1, day)) return false;
    } else if (!Digits(s, 8, 2, day)) {
      return false;
    }
    if (s[10] != ' ' || !Time(s, 11, h, m, sec) || s[19] != ' ' || !Digits(s, 20, 4, year)) return false;
  } else {
    return false;
  }
  int64_t ticks = 0;
  // Must come before Weekday, which does no range checks of its own.
  if (!MakeTicks(year, month, day, h, m, sec, ticks)) return false;
  // The day name is part of the date: a date that names the wrong one is not trusted.
  if (Weekday(year, month, day) != weekday) return false;
  utc = {ticks, DateTimeKind::Utc};
  return true;
}

void SetDeviceClockForTests(std::function<int64_t()> unixMicros) {
  std::lock_guard lock(gMutex);
  gClock = std::move(unixMicros);
}

}  // namespace Tarnwick::Clock
