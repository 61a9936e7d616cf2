#pragma once
// The scratch record of one level run: the stored checkpoint, the coins and gold stars
// taken so far, the attempt counter of every level and the image of the last death.
// It lives only in memory; one instance for the whole process.
#include <climits>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/gfx/Texture.h"
#include "gameplay/level/Zones.h"

class TemporarySaver {
 public:
  static constexpr const char* kAssetPath = "General/TemporarySaver";
  // Raised with the stored count on every write of Coins, changed or not.
  static engine::Event<int> CoinsChanged;

  bool UseCheckpoint = false;
  // (0, 0, 0) is the "no checkpoint" mark.
  engine::Vector3 CheckpointPosition{};
  int CurrentCoins = 0;
  int LevelIndex = 0;
  Zones Zone = Zones::Hell;
  std::vector<engine::Vector3> Trace;
  std::vector<bool> CollectedStars{false, false, false};
  // Index = level number - 1; filled on first use.
  std::vector<int> Attempts;
  // Owned: replaced or cleared only through ClearScreenshot.
  std::shared_ptr<engine::gfx::Texture> Screenshot;

  // Loaded from "General/TemporarySaver" on first use, else made empty; the same record
  // for the rest of the process.
  static TemporarySaver& Instance();

  int Coins() const { return CurrentCoins; }
  // Clamped to 0..INT_MAX, then announced.
  void SetCoins(long long value);

  bool HasCheckpoint() const;
  // Keeps the attempt counters.
  void ResetData();
  void ClearScreenshot();

  // Level numbers are 1-based. A number outside the level list is a caller error: it is
  // logged and reads 0 / changes nothing rather than touching memory it does not own.
  int GetAttempts(int levelNumber);
  void IncreaseAttempt(int levelNumber);
  void ResetAttempts(int levelNumber);

 private:
  void InitAttemptsList();
  int* Slot(int levelNumber);
};
