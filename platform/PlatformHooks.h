#pragma once
// The platform layer's hook table: what the platform services ask of the game above them
// (the tutorial flag, this process's level figures, the score). The start-up wiring fills
// it; an empty hook does what its comment says, so the layer also runs on its own.
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

  // The process's one table.
  static PlatformHooks& Get();
};
