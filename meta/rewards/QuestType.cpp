/*
 * Turns a quest kind into text, with the number as fallback.
 */
#include "meta/rewards/QuestType.h"

#include <cstdio>

const char* QuestTypeName(QuestType type) {
  switch (type) {
    case QuestType::DailyCoinsCount:
      return "DailyCoinsCount";
    case QuestType::DailyStarsCount:
      return "DailyStarsCount";
    case QuestType::DailyJumps:
      return "DailyJumps";
    case QuestType::DailyLevelsComplete:
      return "DailyLevelsComplete";
    case QuestType::DailyJetPackFly:
      return "DailyJetPackFly";
    case QuestType::DailyGravityReverse:
      return "DailyGravityReverse";
    case QuestType::DailyLongJumps:
      return "DailyLongJumps";
  }
  // Each thread has its own buffer, overwritten by its next unknown value. An int32 needs at most
  // 11 characters and the terminator.
  static thread_local char buffer[16];
  snprintf(buffer, sizeof buffer, "%d", static_cast<int>(type));
  return buffer;
}
