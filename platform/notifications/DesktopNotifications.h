#pragma once
// The desktop's local notifications. Scheduled reminders are kept in "notifications.json"
// in the data folder, so they outlive the process; while the game runs, due ones are shown
// through the session's notification service (org.freedesktop.Notifications over D-Bus).
// Without a session bus or service, a due reminder is logged instead (the first time only).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "platform/notifications/LocalNotifications.h"

namespace Tarnwick {

// What the desktop backend needs of the notification service.
class INotificationService {
 public:
  virtual ~INotificationService() = default;
  // False when the notification could not be shown; id: the service's id for it.
  virtual bool Notify(const std::string& appName, const std::string& title, const std::string& text,
                      uint32_t& id) = 0;
  virtual void Close(uint32_t id) = 0;
};

// The session bus's org.freedesktop.Notifications. Connects at the first use.
class DBusNotificationService : public INotificationService {
 public:
  DBusNotificationService();
  ~DBusNotificationService() override;
  bool Notify(const std::string& appName, const std::string& title, const std::string& text,
              uint32_t& id) override;
  void Close(uint32_t id) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class DesktopNotifications : public ILocalNotificationsBackend {
 public:
  static constexpr const char* kFileName = "notifications.json";

  // path: the file; empty means kFileName in the data folder. service: the D-Bus one
  // unless given. Due reminders are checked once a second of frames.
  explicit DesktopNotifications(std::string path = "",
                                std::shared_ptr<INotificationService> service = nullptr);
  ~DesktopNotifications() override;

  int64_t SendNotification(const std::string& title, const std::string& text, const std::string& package,
                           int64_t delaySec, int32_t notificationId) override;
  void CancelPendingNotification(int32_t notificationId) override;
  void ClearShowingNotifications() override;

  // Shows every reminder whose time has come (device clock) and forgets it.
  void ShowDue();

  struct Pending {
    int32_t id = 0;
    std::string title, text, package;
    int64_t dueUnix = 0;  // seconds since 1970, UTC
  };
  const std::vector<Pending>& PendingReminders();

 private:
  void Load();
  void Save();
  std::string Path() const;

  std::string path_;
  std::shared_ptr<INotificationService> service_;
  std::vector<Pending> pending_;
  std::vector<uint32_t> shown_;
  bool loaded_ = false;
  bool warnedNoService_ = false;
  float sinceCheck_ = 0;
  engine::Subscription frames_;
};

}  // namespace Tarnwick
