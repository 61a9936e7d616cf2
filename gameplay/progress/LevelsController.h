#pragma once
// Progress, stars and unlock state of the ten levels (numbers 1 to 10), backed by one
// record file each. Completing a level unlocks the next; from level 5 on the remote
// setting "UnlockLevelsForAdvertising" makes the next level also wait for a video.
#include <map>
#include <vector>

#include "gameplay/progress/LevelInfo.h"

class LevelsController {
 public:
  static constexpr int LevelsCount = 10;

  // Reads the remote setting, follows its updates and loads the ten records. The
  // loading page calls it once.
  static void Initialize();
  static void GetParamsFromRemote();

  // Numbers outside the stored levels are a caller error: they are logged and answered
  // with nothing (false, 0, no stars) instead of failing.
  static float GetProgress(int n);
  static bool IsUnlocked(int n);
  static bool IsVideoUnlocked(int n);
  static bool GetCanPlay(int n);
  // A copy: changing it does not reach the store.
  static std::vector<bool> GetStars(int n);
  static int GetRareStarsCount(int n);
  static int GetTotalStarsCount();
  // The highest unlocked level from 10 down to 2, or 1.
  static int GetLastUnlockLevel();

  static void SetVideoUnlock(int n, bool value);
  static void SetUnlock(int n, bool value);
  static void SetStars(int n, const std::vector<bool>& stars);
  // Stored stars become the OR with the run's stars; saved even when nothing changed.
  static void UpdateStars(int n, const std::vector<bool>& stars);
  // Keeps the larger progress, then applies the unlock of level n + 1 with the value given.
  static void SetProgress(int n, float progress);
  static void UnlockLevel(int n);
  static void CheckUnlockNextLevel(int m, float progress);

  static bool _unlockForAdvertising;

 private:
  static LevelInfo* Find(int n);
  static std::map<int, LevelInfo> _levels;
};
