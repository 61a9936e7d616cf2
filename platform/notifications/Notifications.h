#pragma once
// The reminders pending while the game is in the background.

namespace Tarnwick {

class Notifications {
 public:
  static void CancelAll();
  static void ClearShowingNotifications();
  static void RequestNotificationPermissions();
};

}  // namespace Tarnwick
