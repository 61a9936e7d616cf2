/*
 * Keeps each call as a row in one list, so a test can check both the arguments and the order of
 * calls across methods.
 */
#pragma once
// A notifications backend that only records the calls, in order (tests).
#include <string>
#include <vector>

#include "platform/notifications/LocalNotifications.h"

namespace Tarnwick {

class RecordingNotifications : public ILocalNotificationsBackend {
 public:
  struct Call {
    std::string method;  // "SendNotification", "CancelPendingNotification", "ClearShowingNotifications"
    std::string title, text, package;
    int64_t delaySec = 0;
    int32_t id = 0;
  };

  int64_t SendNotification(const std::string& title, const std::string& text, const std::string& package,
                           int64_t delaySec, int32_t notificationId) override {
    calls.push_back({"SendNotification", title, text, package, delaySec, notificationId});
    // Notifications::Register stores this result in its map, so with this backend MediumDelay maps
    // to 2.
    return notificationId;
  }
  void CancelPendingNotification(int32_t notificationId) override {
    calls.push_back({"CancelPendingNotification", "", "", "", 0, notificationId});
  }
  void ClearShowingNotifications() override {
    // The id 0 is a filler here, though it is also the value of NotificationType::Test; tell such
    // rows apart by method.
    calls.push_back({"ClearShowingNotifications", "", "", "", 0, 0});
  }

  std::vector<Call> calls;
};

}  // namespace Tarnwick
