#pragma once
// The three daily-quest slots, in slot order: the root of "/DailyQuestsData.bin".
#include "core/List.h"
#include "core/Nrbf/Codec.h"
#include "meta/rewards/QuestData.h"

struct DailyQuestsData {
  Tarnwick::List<QuestData> Quests;
};

template <>
struct Tarnwick::Nrbf::ClassTraits<DailyQuestsData> {
  using T = DailyQuestsData;
  static constexpr const char* Name = "DailyQuestsData";
  static constexpr auto Fields = std::make_tuple(Field("Quests", &T::Quests));
};
