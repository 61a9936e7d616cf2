#pragma once
// The thin layer over the device's local notifications: schedule one under an id, cancel
// a pending id, clear the shown ones. Each platform plugs in its backend; the desktop's
// is DesktopNotifications.
#include <cstdint>
#include <memory>
#include <string>

namespace Tarnwick {

class ILocalNotificationsBackend {
 public:
  virtual ~ILocalNotificationsBackend() = default;
  // Shows title and text after delaySec seconds under notificationId; the result is the
  // backend's own and is not read.
  virtual int64_t SendNotification(const std::string& title, const std::string& text,
                                   const std::string& package, int64_t delaySec, int32_t notificationId) = 0;
  virtual void CancelPendingNotification(int32_t notificationId) = 0;
  virtual void ClearShowingNotifications() = 0;
};

class LocalNotifications {
 public:
  static int64_t SendNotification(const std::string& title, const std::string& text, int64_t delaySec,
                                  int32_t notificationId);
  static void CancelPendingNotification(int32_t notificationId);
  static void ClearShowingNotifications();
  // Nothing to ask for on the platforms the game runs on.
  static void RegisterForNotifications();

  // The backend in use; the desktop one (made at first use) unless one was set.
  static ILocalNotificationsBackend& Backend();
  static void SetBackend(std::shared_ptr<ILocalNotificationsBackend> backend);
};

}  // namespace Tarnwick
