#include "platform/notifications/Notifications.h"

namespace Tarnwick {

void Notifications::CancelAll() {}
void Notifications::ClearShowingNotifications() {}
void Notifications::RequestNotificationPermissions() {}

}  // namespace Tarnwick
