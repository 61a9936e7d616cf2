/*
 * Works out a booster's end once, when it is granted, and measures the time left from that stored
 * end on request. An unlimited booster ignores the duration and gets the latest date.
 */
#include "meta/rewards/BoosterData.h"

#include <algorithm>
#include <cmath>

#include "core/Clock.h"
#include "core/TimeManager.h"

using Tarnwick::DateTime;

BoosterData::BoosterData(BoosterType type, DateTime startTime, float durationMinutes, bool unlimited)
    : Type(type), StartTime(startTime), UnlimitedBonus(unlimited) {
  if (unlimited) {
    EndTime = DateTime::MaxValue();
    return;
  }
  // Clamped to the representable dates: a huge or negative duration must not wrap.
  const double minutes = std::clamp(static_cast<double>(durationMinutes), -1e12, 1e12);
  const auto ticks = static_cast<int64_t>(std::llround(minutes * 60.0 * Tarnwick::Clock::kTicksPerSecond));
  int64_t end = startTime.Ticks;
  if (ticks > DateTime::kMaxTicks - end) {
    end = DateTime::kMaxTicks;
  } else {
    end = std::max<int64_t>(0, end + ticks);
  }
  EndTime = DateTime{end, startTime.Kind};
}

// Read against the current time on each call; zero or negative once the end has been reached.
int64_t BoosterData::Duration() const {
  return EndTime.Ticks - TimeManager::CurrentTime().Ticks;
}
