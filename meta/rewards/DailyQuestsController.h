#pragma once
// The player's three daily quests: their file, the counters the level run feeds, the
// claim, the skip and the speed-up. Static; lives for the process.
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "engine/Event.h"
#include "meta/rewards/DailyQuestsData.h"

class DailyQuestsController {
 public:
  static engine::Event<QuestData> StartTimer;
  static engine::Event<QuestData, QuestData> QuestChanged;
  static engine::Event<QuestData> QuestCompleted;

  static constexpr int kSlots = 3;
  static constexpr int QuestRefreshTime = 2;  // hours
  static constexpr int kReward = 350;
  static constexpr int kSpeedupMinutes = 30;
  static constexpr const char* kFileName = "/DailyQuestsData.bin";

  static std::string Path();
  // None until Init.
  static std::optional<DailyQuestsData> Data;

  // Once per start, after the network-time request ended.
  static void Init();
  static void LoadData();
  static void CreateData();
  static void CheckData();
  static void RandomDailyQuest(int slot);
  static void SetDailyQuest(QuestType kind, int slot);
  // Gameplay's counter: one quest of that kind, while in progress.
  static void IncreaseValue(QuestType kind, int value);
  static bool IsAnyQuestCompleted();

  // The claim: false, and nothing changes, unless the slot's quest is done and not
  // waiting, so a second tap cannot pay twice.
  static bool QuestComplete(int slot);
  // The skip, after its video: the slot waits without reward. False when already waiting.
  static bool ChangeQuest(int slot);
  // The speed-up, after its video: 30 minutes off a running wait.
  static void SpeedupRefresh(int slot);

  static void SaveData();
  static void DeleteData();
  static void ClearData();

  // The draws; tests seed it.
  static std::mt19937& Random();

 private:
  static QuestData Slot(int slot);
  static void Put(int slot, QuestData quest);
  static bool IsValid(const DailyQuestsData& data);
};
