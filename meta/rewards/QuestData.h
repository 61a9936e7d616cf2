#pragma once
// One daily-quest slot as it is stored: the kind, the target, the progress, the reward
// and, after a claim or a skip, the end of the slot's wait.
#include <cstdint>

#include "core/DateTime.h"
#include "core/Nrbf/Codec.h"
#include "meta/rewards/QuestType.h"

struct QuestData {
  Tarnwick::DateTime ChangeTime;
  QuestType Type = QuestType::DailyCoinsCount;
  int32_t Required = 0;
  int32_t Received = 0;
  int32_t Reward = 0;

  // The slot is waiting for its next quest (on trusted time).
  bool IsRefresh() const;
  // Whole seconds left of the wait, the fraction cut off.
  int32_t RefreshDuration() const;

  friend bool operator==(const QuestData&, const QuestData&) = default;
};

template <>
struct Tarnwick::Nrbf::ClassTraits<QuestData> {
  using T = QuestData;
  static constexpr const char* Name = "QuestData";
  static constexpr auto Fields = std::make_tuple(
      Field("ChangeTime", &T::ChangeTime), Field("Type", &T::Type), Field("Required", &T::Required),
      Field("Received", &T::Received), Field("Reward", &T::Reward));
};
