/*
 * Keeps the quest set in memory and in a record file, each slot either counting progress or
 * waiting two hours for its replacement. Init loads or creates the set, settles the waits against
 * the current time, then hooks saving to quit and pause. Gameplay raises the counters in memory; a
 * claim or a skip sets ChangeTime to the end of a wait, and CheckData draws a new quest for a slot
 * whose wait is over. Slots are read as copies, so a change takes effect once it is put back.
 */
#include "meta/rewards/DailyQuestsController.h"

#include <filesystem>
#include <stdexcept>

#include "core/ApplicationObserver.h"
#include "core/Clock.h"
#include "core/RecordFile.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "meta/MetaHooks.h"
#include "services/analytics/AnalyticsEvents.h"

using Tarnwick::DateTime;

engine::Event<QuestData> DailyQuestsController::StartTimer{"DailyQuestsController.StartTimer"};
engine::Event<QuestData, QuestData> DailyQuestsController::QuestChanged{"DailyQuestsController.QuestChanged"};
engine::Event<QuestData> DailyQuestsController::QuestCompleted{"DailyQuestsController.QuestCompleted"};
std::optional<DailyQuestsData> DailyQuestsController::Data;

namespace {
// Widened to 64 bits before multiplying, so the tick count is not computed in int.
constexpr int64_t kRefreshTicks =
    int64_t{DailyQuestsController::QuestRefreshTime} * 3600 * Tarnwick::Clock::kTicksPerSecond;

int64_t Now() {
  return TimeManager::CurrentTime().Ticks;
}

void SaveOnPause(bool) {
  DailyQuestsController::SaveData();
}

// Both ends are included: Draw(2, 4) gives 2, 3 or 4.
int Draw(int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(DailyQuestsController::Random());
}
}  // namespace

std::mt19937& DailyQuestsController::Random() {
  static std::mt19937 random{std::random_device{}()};
  return random;
}

std::string DailyQuestsController::Path() {
  return engine::Application::persistentDataPath() + kFileName;
}

void DailyQuestsController::Init() {
  LoadData();
  CheckData();
  // Removing first keeps a repeated Init from registering the save twice.
  Tarnwick::ApplicationObserver::Quit.Remove(&DailyQuestsController::SaveData);
  Tarnwick::ApplicationObserver::Quit.Add(&DailyQuestsController::SaveData);
  if (auto* observer = Tarnwick::ApplicationObserver::Instance()) {
    observer->Paused.Remove(&SaveOnPause);
    observer->Paused.Add(&SaveOnPause);
  }
}

// Each kind sets one bit in seen, so a repeat is caught: kinds 0, 3, 3 give 1, then 9, and the
// third finds bit 3 set. The range test must come before the shift, because shifting by a negative
// or too large number is undefined.
bool DailyQuestsController::IsValid(const DailyQuestsData& data) {
  if (data.Quests.Count() != kSlots) return false;
  int seen = 0;
  for (const QuestData& q : data.Quests) {
    const auto kind = static_cast<int32_t>(q.Type);
    if (kind < 0 || kind >= kQuestTypeCount || (seen & (1 << kind)) || !q.ChangeTime.IsValid()) return false;
    seen |= 1 << kind;
  }
  return true;
}

void DailyQuestsController::LoadData() {
  // A damaged file is moved aside and logged by RecordFile; like a missing one, or one
  // that does not hold three different quests, it gives a new set.
  std::optional<DailyQuestsData> loaded = Tarnwick::RecordFile::Load<DailyQuestsData>(Path());
  // An empty list is not reported as damage: ClearData leaves one, and a later SaveData stores it.
  if (loaded && loaded->Quests.Count() != 0 && !IsValid(*loaded)) {
    engine::Log::Error(
        "[DailyQuests] The quests file does not hold three different quests; starting a new set");
    loaded.reset();
  }
  if (!loaded || loaded->Quests.Count() == 0) {
    CreateData();
    return;
  }
  Data = std::move(loaded);
}

void DailyQuestsController::CreateData() {
  Data = DailyQuestsData{};
  // All slots must exist before the first draw, since RandomDailyQuest rejects an index beyond the
  // list.
  for (int i = 0; i < kSlots; ++i) Data->Quests.Add(QuestData{});
  for (int i = 0; i < kSlots; ++i) RandomDailyQuest(i);
}

void DailyQuestsController::CheckData() {
  if (!Data) return;
  const int64_t now = Now();
  for (int i = 0; i < static_cast<int>(Data->Quests.Count()); ++i) {
    QuestData quest = Slot(i);
    // A clock set back while the game was closed must not stretch a wait past its length.
    if (quest.ChangeTime.Ticks - now > kRefreshTicks) {
      engine::Log::Warning("[DailyQuests] A slot's wait ends later than a full wait from now; shortened");
      // With an end at 14:00 and a clock now showing 10:00, four hours remain, so the end becomes
      // 12:00.
      quest.ChangeTime = DateTime{now + kRefreshTicks, Tarnwick::DateTimeKind::Local};
      Put(i, quest);
    }
    // ChangeTime tells three states apart: in the future the slot is waiting and its countdown is
    // announced again; MinValue means a quest with no wait, left as it is; any other past time is
    // a finished wait, so a new quest is drawn.
    if (quest.IsRefresh()) {
      StartTimer(quest);
    } else if (quest.ChangeTime != DateTime::MinValue()) {
      RandomDailyQuest(i);
    }
  }
}

// Draws until the kind is held by no slot, the one being replaced included, so a slot does not get
// its old kind back. Three slots block at most three of the seven kinds, so a free one exists;
// raising kSlots to the number of kinds would make this loop endless.
void DailyQuestsController::RandomDailyQuest(int slot) {
  if (!Data || slot < 0 || slot >= static_cast<int>(Data->Quests.Count())) return;
  for (;;) {
    const int kind = Draw(0, kQuestTypeCount - 1);
    bool taken = false;
    for (const QuestData& q : Data->Quests) taken = taken || static_cast<int>(q.Type) == kind;
    if (!taken) {
      SetDailyQuest(static_cast<QuestType>(kind), slot);
      return;
    }
  }
}

void DailyQuestsController::SetDailyQuest(QuestType kind, int slot) {
  QuestData quest;
  quest.Type = kind;
  quest.Received = 0;
  quest.Reward = kReward;
  switch (kind) {
    case QuestType::DailyCoinsCount:
      // Gives 100 to 500 in steps of 100.
      quest.Required = 100 * Draw(1, 5);
      break;
    case QuestType::DailyStarsCount:
      quest.Required = Draw(5, 13);
      break;
    case QuestType::DailyJumps:
      quest.Required = Draw(10, 49);
      break;
    case QuestType::DailyLevelsComplete:
      quest.Required = Draw(2, 4);
      break;
    case QuestType::DailyJetPackFly:
      quest.Required = Draw(2, 8);
      break;
    case QuestType::DailyGravityReverse:
      quest.Required = Draw(5, 14);
      break;
    case QuestType::DailyLongJumps:
      quest.Required = Draw(10, 49);
      break;
    default:
      engine::Log::Error(std::string("[DailyQuests] No such quest kind: ") + QuestTypeName(kind));
      throw std::out_of_range("quest kind");
  }
  // Handlers get the old and the new quest while Data still holds the old one; reading the slot
  // after Put would lose it.
  QuestChanged(Slot(slot), quest);
  Put(slot, quest);
  SaveData();
}

// Kinds are unique in a valid set, so the search ends at the first match. A counter may pass its
// target: 4 of 5 plus 3 gives 7. Further calls then change nothing, so the indicator is asked for
// once per quest. Nothing is written to the file here; the pause and quit hooks or another save
// store the progress.
void DailyQuestsController::IncreaseValue(QuestType kind, int value) {
  if (!Data) return;
  for (int i = 0; i < static_cast<int>(Data->Quests.Count()); ++i) {
    QuestData quest = Slot(i);
    if (quest.Type != kind) continue;
    if (quest.Received < quest.Required && !quest.IsRefresh()) {
      quest.Received += value;
      Put(i, quest);
      if (quest.Received >= quest.Required)
        if (auto& show = MetaHooks::Get().ShowIndicator) show("DailyQuests");
    }
    return;
  }
}

bool DailyQuestsController::IsAnyQuestCompleted() {
  if (!Data) return false;
  // A claimed quest keeps its full counter during the wait, so the wait has to be tested too.
  for (const QuestData& q : Data->Quests)
    if (!q.IsRefresh() && q.Received >= q.Required) return true;
  return false;
}

bool DailyQuestsController::QuestComplete(int slot) {
  if (!Data || slot < 0 || slot >= static_cast<int>(Data->Quests.Count())) return false;
  QuestData quest = Slot(slot);
  if (quest.IsRefresh() || quest.Received < quest.Required) {
    engine::Log::Warning("[DailyQuests] A claim of a quest that is not claimable was ignored");
    return false;
  }
  QuestCompleted(quest);
  // Received stays at its final value; the wait set here is what makes a repeated claim fail.
  quest.ChangeTime = DateTime{Now() + kRefreshTicks, Tarnwick::DateTimeKind::Local};
  Put(slot, quest);
  StartTimer(quest);
  AnalyticsEvents::CoinsReceived(quest.Reward, "QuestReward");
  SaveData();
  return true;
}

bool DailyQuestsController::ChangeQuest(int slot) {
  if (!Data || slot < 0 || slot >= static_cast<int>(Data->Quests.Count())) return false;
  QuestData quest = Slot(slot);
  if (quest.IsRefresh()) return false;
  quest.ChangeTime = DateTime{Now() + kRefreshTicks, Tarnwick::DateTimeKind::Local};
  Put(slot, quest);
  StartTimer(quest);
  return true;
}

void DailyQuestsController::SpeedupRefresh(int slot) {
  if (!Data || slot < 0 || slot >= static_cast<int>(Data->Quests.Count())) return;
  QuestData quest = Slot(slot);
  if (!quest.IsRefresh()) return;
  // With 90 minutes left, 60 remain; with 20 left, the end falls 10 minutes in the past and the
  // slot stops waiting.
  quest.ChangeTime.Ticks -= int64_t{kSpeedupMinutes} * 60 * Tarnwick::Clock::kTicksPerSecond;
  Put(slot, quest);
}

void DailyQuestsController::SaveData() {
  if (!Data) return;
  Tarnwick::RecordFile::Save(Path(), *Data);
}

void DailyQuestsController::DeleteData() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing.
  std::filesystem::remove(Path(), ec);
}

// Data stays present but empty, so loops over it do nothing and the slot checks reject every index
// until a new set is created.
void DailyQuestsController::ClearData() {
  DeleteData();
  if (Data) Data->Quests.Clear();
}

// Returns a copy and checks nothing: callers make sure that Data exists and the slot is in range.
QuestData DailyQuestsController::Slot(int slot) {
  return Data->Quests[static_cast<size_t>(slot)];
}

void DailyQuestsController::Put(int slot, QuestData quest) {
  Data->Quests.Set(static_cast<size_t>(slot), quest);
}
