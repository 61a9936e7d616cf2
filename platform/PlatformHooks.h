#pragma once
// The platform layer's hook table: what the platform services ask of the game above them
// (the tutorial flag, this process's level figures, the score, the views above). The start-up wiring fills
// it; an empty hook does what its comment says, so the layer also runs on its own.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/views/ViewParam.h"

struct PlatformHooks {
  // Tutorial::IsOver. Empty: not over.
  std::function<bool()> TutorialIsOver;
  // LevelManager::CurrentSessionData as (level number, its text form), in the order the
  // levels were first loaded. Empty: no level loaded.
  std::function<std::vector<std::pair<int, std::string>>()> LevelSessionReport;
  // ScoreController::LoadScore, after a successful sign-in. Empty: nothing.
  std::function<void()> LoadScore;
  // Subscription::Enabled. Empty: no subscription.
  std::function<bool()> SubscriptionEnabled;
  // PopupManager::Open<LeaderboardPopup>(param, false). Empty: nothing opens.
  std::function<void(Tarnwick::UI::ViewParamPtr)> OpenLeaderboardPopup;
  // DailyController::Day, the daily bonus's day index. Empty: 0.
  std::function<int()> DailyDay;
  // Opens a Monolog with that header and message. Empty: nothing is shown.
  std::function<void(const std::string& header, const std::string& message)> ShowMonolog;

  // The process's one table.
  static PlatformHooks& Get();
};
