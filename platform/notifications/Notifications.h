#pragma once
// The reminders pending while the game is in the background: after 3, 7 and 21 days.
// Losing the focus schedules the three (each unless already scheduled), in the language
// of that moment; getting it back cancels them and clears the shown ones. Main thread.
#include <cstdint>
#include <map>
#include <string>

namespace Tarnwick {

class Notifications {
 public:
  // The values are also the notifications' ids.
  enum class NotificationType : int32_t { Test = 0, ShortDelay = 1, MediumDelay = 2, LongDelay = 3 };

  static constexpr int64_t kShortDelaySec = 259200;   // 3 days
  static constexpr int64_t kMediumDelaySec = 604800;  // 7 days
  static constexpr int64_t kLongDelaySec = 1814400;   // 21 days

  // What the backend returned for each scheduled type; present means scheduled.
  static std::map<NotificationType, int32_t>& RegistredNotifications();

  static void CancelAll();
  static void ClearShowingNotifications();
  static void NotificationsRegistration();
  static void Register(NotificationType type, const std::string& message, int64_t delaySec);
  static void RequestNotificationPermissions();
  static void ApplicationChangeFocus(bool hasFocus);
};

}  // namespace Tarnwick
