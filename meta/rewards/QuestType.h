#pragma once
// The kinds of daily quest; the numbers are stored in "/DailyQuestsData.bin".
#include <cstdint>

#include "core/Nrbf/Codec.h"

enum class QuestType : int32_t {
  DailyCoinsCount = 0,
  DailyStarsCount = 1,
  DailyJumps = 2,
  DailyLevelsComplete = 3,
  DailyJetPackFly = 4,
  DailyGravityReverse = 5,
  DailyLongJumps = 6,
};

inline constexpr int32_t kQuestTypeCount = 7;

// The member's name, or its number for a value outside the enumeration.
const char* QuestTypeName(QuestType type);

template <>
struct Tarnwick::Nrbf::EnumTraits<QuestType> {
  static constexpr const char* Name = "QuestType";
};
