/*
 * Holds the boosters as a list with at most one entry per kind and writes the whole list to one
 * file on a change, on pause and on quit. A new grant and each valid record read at start both go
 * through Add(BoosterData), which drops what is not running now and merges a kind already held.
 * Ended boosters leave through RemoveExpired on the global tick, so CoinsBoost counts entries
 * without looking at the time. Loading compares stored dates with the current time, so the clock
 * must be settled before Initialize.
 */
#include "meta/rewards/BoostersManager.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "core/ApplicationObserver.h"
#include "core/Clock.h"
#include "core/GlobalTimer.h"
#include "core/PrefsSerializer.h"
#include "core/RecordFile.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "services/analytics/AnalyticsEvents.h"

using Tarnwick::DateTime;

Tarnwick::List<BoosterData> BoostersManager::Data;
bool BoostersManager::IsInit = false;
bool BoostersManager::IsSpecialOfferActive = false;
engine::Event<BoosterData> BoostersManager::BoosterAdded{"BoostersManager.BoosterAdded"};
engine::Event<BoosterData> BoostersManager::Changed{"BoostersManager.Changed"};
engine::Event<BoosterData> BoostersManager::Removed{"BoostersManager.Removed"};

namespace {
// Saves whatever the flag says. It is a named function so that Initialize can remove the same
// handler it added.
void SaveOnPause(bool) {
  BoostersManager::SaveData();
}

bool KnownType(BoosterType type) {
  const auto v = static_cast<int32_t>(type);
  return v >= 0 && v <= static_cast<int32_t>(BoosterType::Vip);
}
}  // namespace

std::string BoostersManager::Path() {
  return engine::Application::persistentDataPath() + kFileName;
}

void BoostersManager::Initialize() {
  // Stored records are merged into Data by Add, so this expects the list to be empty.
  LoadData();
  // Each handler is removed before it is added, which keeps it registered once if Initialize runs
  // again.
  Tarnwick::ApplicationObserver::Quit.Remove(&BoostersManager::SaveData);
  Tarnwick::ApplicationObserver::Quit.Add(&BoostersManager::SaveData);
  if (auto* observer = Tarnwick::ApplicationObserver::Instance()) {
    observer->Paused.Remove(&SaveOnPause);
    observer->Paused.Add(&SaveOnPause);
  }
  GlobalTimer::Tick.Remove(&BoostersManager::RemoveExpired);
  GlobalTimer::Tick.Add(&BoostersManager::RemoveExpired);
  IsInit = true;
}

// With CoinsX2 and Vip held, a value of 10 gives 10 + 10 + 10 = 30: the boosters add up and do not
// multiply each other.
int BoostersManager::CoinsBoost(int value) {
  int result = value;
  for (const BoosterData& b : Data) {
    if (!KnownType(b.Type)) throw std::out_of_range("booster kind");
    result += value;
  }
  return result;
}

void BoostersManager::Add(BoosterType type, float durationMinutes, bool unlimitedBonus) {
  if (unlimitedBonus) {
    IsSpecialOfferActive = true;
    PrefsSerializer::Save(KeySpecialOffer, true);
  }
  Add(BoosterData(type, TimeManager::CurrentTime(), durationMinutes, unlimitedBonus));
  // An unlimited grant is reported as 0 minutes, and a fraction is cut off: 1.5 is reported as 1.
  AnalyticsEvents::DoubleCoinsBoosterStarted(unlimitedBonus ? 0 : static_cast<int>(durationMinutes));
}

void BoostersManager::Add(BoosterData data) {
  const int64_t now = TimeManager::CurrentTime().Ticks;
  // A booster that ends exactly now is still accepted; one that has not started or is already over
  // is ignored.
  if (data.StartTime.Ticks > now || data.EndTime.Ticks < now) return;
  for (size_t i = 0; i < Data.Count(); ++i) {
    if (Data[i].Type != data.Type) continue;
    BoosterData held = Data[i];
    // An unlimited booster cannot be extended, so a further grant leaves it as it is, though
    // Changed is still raised.
    if (!held.UnlimitedBonus) {
      if (data.UnlimitedBonus) {
        // An unlimited grant on a limited booster would run past the latest date: it
        // makes the held one unlimited instead.
        held.UnlimitedBonus = true;
        held.EndTime = DateTime::MaxValue();
      } else {
        const int64_t extra = data.Duration();
        // The new grant's remaining time goes on top of the held end: at 10:00, a booster held
        // until 10:30 and a grant of 20 minutes give 10:50. The room left is compared first, so
        // the sum cannot pass the latest date.
        held.EndTime.Ticks = extra > DateTime::kMaxTicks - held.EndTime.Ticks ? DateTime::kMaxTicks
                                                                              : held.EndTime.Ticks + extra;
      }
      Data.Set(i, held);
    }
    Changed(held);
    // Written at once: an extension kept only in memory would be lost to a kill before
    // the next pause.
    SaveData();
    return;
  }
  Data.Add(data);
  BoosterAdded(data);
  SaveData();
}

void BoostersManager::Remove(BoosterType type) {
  for (size_t i = Data.Count(); i-- > 0;) {
    if (Data[i].Type == type) {
      const BoosterData found = Data[i];
      Remove(found);
      break;
    }
  }
  AnalyticsEvents::DoubleCoinsBoosterEnded();
}

void BoostersManager::Remove(const BoosterData& data) {
  for (size_t i = 0; i < Data.Count(); ++i) {
    // All the fields must match, so a copy taken before an extension no longer removes anything.
    if (Data[i] == data) {
      // Copied first, because the event needs the value after its element is gone, and `data`
      // itself may refer into the list.
      const BoosterData removed = Data[i];
      Data.RemoveAt(i);
      Removed(removed);
      SaveData();
      return;
    }
  }
}

void BoostersManager::RemoveExpired() {
  const int64_t now = TimeManager::CurrentTime().Ticks;
  for (size_t i = Data.Count(); i-- > 0;) {
    // Walks backwards so a removal does not shift the entries still to be visited. The index is
    // checked again because a Removed handler may have shortened the list.
    if (i < Data.Count() && !Data[i].UnlimitedBonus && Data[i].EndTime.Ticks <= now) Remove(Data[i].Type);
  }
}

void BoostersManager::SaveData() {
  Tarnwick::RecordFile::Save(Path(), Data);
}

void BoostersManager::LoadData() {
  // A damaged file is moved aside and logged by RecordFile; the list then starts empty.
  std::optional<Tarnwick::List<BoosterData>> stored =
      Tarnwick::RecordFile::Load<Tarnwick::List<BoosterData>>(Path());
  if (stored) {
    const int64_t now = TimeManager::CurrentTime().Ticks;
    // The records were all read beforehand, so Add may rewrite the same file during this loop.
    for (BoosterData record : *stored) {
      if (!KnownType(record.Type) || !record.StartTime.IsValid() || !record.EndTime.IsValid() ||
          record.EndTime.Ticks < record.StartTime.Ticks) {
        engine::Log::Error("[Boosters] A stored booster is not valid and was dropped");
        continue;
      }
      // Add would refuse a future start. A record from now + 60 to now + 90 minutes becomes now to
      // now + 30.
      if (record.StartTime.Ticks > now) {
        // Granted "in the future": the clock was set back since. Keep what was left of
        // it from now rather than drop it.
        engine::Log::Warning("[Boosters] A booster starts after now (the clock went back); counted from now");
        if (!record.UnlimitedBonus)
          record.EndTime.Ticks = now + (record.EndTime.Ticks - record.StartTime.Ticks);
        record.StartTime.Ticks = now;
      }
      Add(record);
    }
  }
  IsSpecialOfferActive = PrefsSerializer::Load<bool>(KeySpecialOffer, false);
}

// Empties the list without raising Removed, then writes an empty file in place of the old one.
void BoostersManager::ClearData() {
  std::error_code ec;
  std::filesystem::remove(Path(), ec);
  Data.Clear();
  SaveData();
}
