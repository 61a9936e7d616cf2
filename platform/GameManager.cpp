/*
 * Connects popup openings to analytics and the leaderboard sign-in to the score. Initialization
 * subscribes first and then starts the sign-in, whose result arrives in ProcessAuthentication; a
 * success goes on to the LoadScore hook.
 */
#include "platform/GameManager.h"

#include "engine/Log.h"
#include "platform/PlatformHooks.h"
#include "platform/social/LeaderboardManager.h"
#include "services/analytics/AnalyticsEvents.h"
#include "ui/views/BasePopup.h"
#include "ui/views/Type.h"

namespace {
bool initialized = false;

void OnPopupOpenStart(Tarnwick::UI::BasePopup* popup) {
  if (popup) AnalyticsEvents::PopupOpened(Tarnwick::UI::Type::Of(*popup).Name());
}
}  // namespace

void GameManager::Initialization() {
  // Twice subscribed would report every popup twice.
  if (initialized) return;
  // Set before the work, so a call made from inside it returns at once.
  initialized = true;
  Tarnwick::UI::BasePopup::OpenStart.Add(&OnPopupOpenStart);
  Leaderboard::LeaderboardManager::Authenticate(&GameManager::ProcessAuthentication);
}

void GameManager::ProcessAuthentication(bool success) {
  engine::Log::Info(success ? "Authenticated, checking achievements" : "Failed to authenticate");
  if (!success) return;
  // An empty std::function throws when called, hence the test.
  if (const auto& load = PlatformHooks::Get().LoadScore) load();
}

bool GameManager::IsAuthenticated() {
  return Leaderboard::LeaderboardManager::IsAuthenticated();
}
