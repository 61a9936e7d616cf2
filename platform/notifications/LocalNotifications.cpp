/*
 * Forwards the notification calls to one process-wide backend held in a function-local static. The
 * slot starts empty and is filled at first use, so setting a backend beforehand keeps the desktop
 * one from being made.
 */
#include "platform/notifications/LocalNotifications.h"

#include "engine/Application.h"
#include "platform/notifications/DesktopNotifications.h"

namespace Tarnwick {

namespace {
std::shared_ptr<ILocalNotificationsBackend>& Current() {
  static std::shared_ptr<ILocalNotificationsBackend> backend;
  return backend;
}
}  // namespace

ILocalNotificationsBackend& LocalNotifications::Backend() {
  auto& backend = Current();
  if (!backend) backend = std::make_shared<DesktopNotifications>();
  return *backend;
}

// Setting null makes the next call build a fresh desktop backend. A reference taken earlier from
// Backend() does not keep its object alive across this call.
void LocalNotifications::SetBackend(std::shared_ptr<ILocalNotificationsBackend> backend) {
  Current() = std::move(backend);
}

int64_t LocalNotifications::SendNotification(const std::string& title, const std::string& text,
                                             int64_t delaySec, int32_t notificationId) {
  return Backend().SendNotification(title, text, engine::Application::identifier(), delaySec, notificationId);
}

void LocalNotifications::CancelPendingNotification(int32_t notificationId) {
  Backend().CancelPendingNotification(notificationId);
}

void LocalNotifications::ClearShowingNotifications() {
  Backend().ClearShowingNotifications();
}

void LocalNotifications::RegisterForNotifications() {}

}  // namespace Tarnwick
