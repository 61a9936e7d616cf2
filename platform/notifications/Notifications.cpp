/*
 * Schedules reminders when the focus is lost and withdraws them when it returns, driven by a
 * handler that Map() adds to MainThreadHelper::Focused. The map is the shared state: a type
 * present in it is not scheduled again until CancelAll empties it. Nothing here follows the focus
 * until some method has called Map().
 */
#include "platform/notifications/Notifications.h"

#include "core/MainThreadHelper.h"
#include "platform/notifications/LocalNotifications.h"
#include "text/catalogue/Texts.h"

namespace Tarnwick {

namespace {
// First use makes the map and follows the focus from then on.
std::map<Notifications::NotificationType, int32_t>& Map() {
  // The initialiser of a function-local static runs once, so the handler is added once however
  // often this is called.
  static std::map<Notifications::NotificationType, int32_t> map = [] {
    MainThreadHelper::Focused.Add(&Notifications::ApplicationChangeFocus);
    return std::map<Notifications::NotificationType, int32_t>();
  }();
  return map;
}
}  // namespace

std::map<Notifications::NotificationType, int32_t>& Notifications::RegistredNotifications() {
  return Map();
}

void Notifications::CancelAll() {
  auto& map = Map();
  // Goes over the ids, 0 to 3, not over the map: the map starts empty in a new process, while the
  // backend may still hold reminders from an earlier run.
  for (int32_t id = static_cast<int32_t>(NotificationType::Test);
       id <= static_cast<int32_t>(NotificationType::LongDelay); ++id)
    LocalNotifications::CancelPendingNotification(id);
  map.clear();
}

void Notifications::ClearShowingNotifications() {
  Map();
  LocalNotifications::ClearShowingNotifications();
}

void Notifications::NotificationsRegistration() {
  Register(NotificationType::ShortDelay, Texts::NotificationMessage(), kShortDelaySec);
  Register(NotificationType::MediumDelay, Texts::NotificationMessage(), kMediumDelaySec);
  Register(NotificationType::LongDelay, Texts::NotificationMessage(), kLongDelaySec);
}

void Notifications::Register(NotificationType type, const std::string& message, int64_t delaySec) {
  auto& map = Map();
  if (map.contains(type)) return;
  const int64_t result = LocalNotifications::SendNotification(Texts::ApplicationName(), message, delaySec,
                                                              static_cast<int32_t>(type));
  map[type] = static_cast<int32_t>(result);
}

void Notifications::RequestNotificationPermissions() {
  // Called for its side effect, hooking the focus handler.
  Map();
  LocalNotifications::RegisterForNotifications();
}

void Notifications::ApplicationChangeFocus(bool hasFocus) {
  if (!hasFocus) {
    NotificationsRegistration();
    return;
  }
  CancelAll();
  ClearShowingNotifications();
}

}  // namespace Tarnwick
