#include "platform/GameManager.h"

#include "engine/Log.h"
#include "platform/PlatformHooks.h"
#include "services/analytics/AnalyticsEvents.h"
#include "ui/views/BasePopup.h"
#include "ui/views/Type.h"

namespace {
bool initialized = false;
bool authenticated = false;

void OnPopupOpenStart(Tarnwick::UI::BasePopup* popup) {
  if (popup) AnalyticsEvents::PopupOpened(Tarnwick::UI::Type::Of(*popup).Name());
}

// No game-services platform on the desktop: one attempt, which reports not signed in.
void Authenticate(void (*result)(bool)) {
  result(false);
}
}  // namespace

void GameManager::Initialization() {
  // Twice subscribed would report every popup twice.
  if (initialized) return;
  initialized = true;
  Tarnwick::UI::BasePopup::OpenStart.Add(&OnPopupOpenStart);
  Authenticate(&GameManager::ProcessAuthentication);
}

void GameManager::ProcessAuthentication(bool success) {
  authenticated = success;
  engine::Log::Info(success ? "Authenticated, checking achievements" : "Failed to authenticate");
  if (!success) return;
  if (const auto& load = PlatformHooks::Get().LoadScore) load();
}

bool GameManager::IsAuthenticated() {
  return authenticated;
}
