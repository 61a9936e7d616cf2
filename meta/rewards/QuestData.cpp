/*
 * Measures a slot's wait against TimeManager's current time; once ChangeTime is reached, the slot
 * no longer counts as waiting.
 */
#include "meta/rewards/QuestData.h"

#include "core/Clock.h"
#include "core/TimeManager.h"

bool QuestData::IsRefresh() const {
  return ChangeTime.Ticks > TimeManager::CurrentTime().Ticks;
}

int32_t QuestData::RefreshDuration() const {
  return static_cast<int32_t>((ChangeTime.Ticks - TimeManager::CurrentTime().Ticks) /
                              Tarnwick::Clock::kTicksPerSecond);
}
