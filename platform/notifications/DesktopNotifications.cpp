/*
 * Keeps timed reminders in a JSON file and shows them through the desktop's D-Bus notification
 * service once they are due. SendNotification stores a reminder with an absolute due time; a check
 * about once a second runs ShowDue, which hands due ones to the service and keeps the ids it
 * returns, so that ClearShowingNotifications can close them. Both lists are saved, so a reminder
 * that fell due while the game was closed shows after the next start, and notifications from an
 * earlier run can still be closed. The operations on the lists call Load first, which reads the
 * file once.
 */
#include "platform/notifications/DesktopNotifications.h"

#include <dbus/dbus.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/ApplicationObserver.h"
#include "core/Clock.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "engine/Log.h"

namespace Tarnwick {

namespace {
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kObject = "/org/freedesktop/Notifications";
constexpr int kCallTimeoutMs = 2000;

int64_t NowUnix() {
  return (Clock::UtcNow().Ticks - Clock::kUnixEpochTicks) / Clock::kTicksPerSecond;
}
}  // namespace

// ---- the D-Bus notification service ----

struct DBusNotificationService::Impl {
  DBusConnection* connection = nullptr;
  bool tried = false;
  bool warned = false;

  // The first failure says why; later ones are quiet (the backend logs the reminders).
  void Warn(const std::string& what, const DBusError& error) {
    if (warned) return;
    warned = true;
    engine::Log::Info(engine::Str("[Notifications] ", what, ": ", error.message ? error.message : "unknown"));
  }

  // Connects on first use and tries only once: after a failure each later call gets null at once,
  // and Notify returns false.
  DBusConnection* Connect() {
    if (tried) return connection;
    tried = true;
    DBusError error;
    dbus_error_init(&error);
    // A private connection: the game must not close a shared one another library holds.
    connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!connection) {
      Warn("No session bus", error);
      dbus_error_free(&error);
      return nullptr;
    }
    // libdbus by default ends the process when a bus connection obtained this way is lost; the
    // game must survive that.
    dbus_connection_set_exit_on_disconnect(connection, false);
    return connection;
  }
  ~Impl() {
    if (connection) {
      // A private connection has to be closed before its last reference is released.
      dbus_connection_close(connection);
      dbus_connection_unref(connection);
    }
  }
};

DBusNotificationService::DBusNotificationService() : impl_(std::make_unique<Impl>()) {}
DBusNotificationService::~DBusNotificationService() = default;

// Blocks the caller until the service answers, for at most kCallTimeoutMs. id is written only on
// success.
bool DBusNotificationService::Notify(const std::string& appName, const std::string& title,
                                     const std::string& text, uint32_t& id) {
  DBusConnection* connection = impl_->Connect();
  if (!connection) return false;
  DBusMessage* call = dbus_message_new_method_call(kService, kObject, kService, "Notify");
  if (!call) return false;
  // D-Bus strings must be valid UTF-8; a bad text would make the library abort.
  auto valid = [](const std::string& s) { return dbus_validate_utf8(s.c_str(), nullptr); };
  const std::string app = valid(appName) ? appName : "", summary = valid(title) ? title : "",
                    body = valid(text) ? text : "";
  const char* appC = app.c_str();
  const char* iconC = "";
  const char* summaryC = summary.c_str();
  const char* bodyC = body.c_str();
  // Replacing id 0 asks for a new notification, and timeout -1 leaves the display time to the
  // service.
  dbus_uint32_t replaces = 0;
  dbus_int32_t timeout = -1;
  DBusMessageIter args, actions, hints;
  dbus_message_iter_init_append(call, &args);
  bool ok = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &appC) &&
            dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
            dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &iconC) &&
            dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summaryC) &&
            dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &bodyC);
  // The method's signature is fixed, so the actions and hints must be present even when empty:
  // each array is opened and closed with nothing in it.
  ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
       dbus_message_iter_close_container(&args, &actions);
  ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
       dbus_message_iter_close_container(&args, &hints);
  ok = ok && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
  if (!ok) {
    dbus_message_unref(call);
    return false;
  }
  DBusError error;
  dbus_error_init(&error);
  DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection, call, kCallTimeoutMs, &error);
  // The call has been sent by now, so this reference is released here, ahead of both the failed
  // and the answered path.
  dbus_message_unref(call);
  if (!reply) {
    impl_->Warn("The notification service did not answer", error);
    dbus_error_free(&error);
    return false;
  }
  dbus_uint32_t serverId = 0;
  const bool read = dbus_message_get_args(reply, &error, DBUS_TYPE_UINT32, &serverId, DBUS_TYPE_INVALID);
  dbus_error_free(&error);
  dbus_message_unref(reply);
  if (!read) return false;
  id = serverId;
  return true;
}

// Does not wait for an answer, so an id the service no longer knows goes unnoticed here.
void DBusNotificationService::Close(uint32_t id) {
  DBusConnection* connection = impl_->Connect();
  if (!connection) return;
  DBusMessage* call = dbus_message_new_method_call(kService, kObject, kService, "CloseNotification");
  if (!call) return;
  dbus_uint32_t serverId = id;
  if (dbus_message_append_args(call, DBUS_TYPE_UINT32, &serverId, DBUS_TYPE_INVALID)) {
    dbus_message_set_no_reply(call, true);
    dbus_connection_send(connection, call, nullptr);
    // Sending only queues the message; the flush writes it out, as no D-Bus main loop runs here to
    // do it later.
    dbus_connection_flush(connection);
  }
  dbus_message_unref(call);
}

// ---- the desktop backend ----

DesktopNotifications::DesktopNotifications(std::string path, std::shared_ptr<INotificationService> service)
    : path_(std::move(path)),
      service_(service ? std::move(service) : std::make_shared<DBusNotificationService>()) {
  // Frame times add up to one second before a check, about every 60 frames at 60 frames a second.
  // The handler captures this, so the destructor removes it.
  frames_ = ApplicationObserver::FrameUpdate.Add([this](float dt) {
    sinceCheck_ += dt;
    if (sinceCheck_ < 1.0f) return;
    sinceCheck_ = 0;
    ShowDue();
  });
}

DesktopNotifications::~DesktopNotifications() {
  ApplicationObserver::FrameUpdate.Remove(frames_);
}

// An empty result means there is nowhere to store: Load and Save then do nothing and the reminders
// live in memory only.
std::string DesktopNotifications::Path() const {
  if (!path_.empty()) return path_;
  const std::string folder = engine::Application::persistentDataPath();
  return folder.empty() ? std::string() : folder + "/" + kFileName;
}

void DesktopNotifications::Load() {
  if (loaded_) return;
  // Set before reading, so a missing or unreadable file is not tried again and a later call cannot
  // add the stored entries twice.
  loaded_ = true;
  const std::string path = Path();
  if (path.empty()) return;
  std::optional<std::string> text = engine::File::ReadAllText(path);
  if (!text) return;
  // With exceptions switched off, bad JSON gives a discarded value, which is not an object and so
  // ends in the warning below.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    engine::Log::Warning(engine::Str("[Notifications] ", path, " is not a reminders file; starting without"));
    return;
  }
  // A hand-edited or damaged entry is skipped, not fatal.
  if (auto it = doc.find("pending"); it != doc.end() && it->is_array()) {
    for (const auto& e : *it) {
      // A missing key yields null, which fails the integer test just as a value of the wrong type
      // does.
      if (!e.is_object() || !e.value("id", nlohmann::json()).is_number_integer() ||
          !e.value("due", nlohmann::json()).is_number_integer())
        continue;
      Pending p;
      p.id = e["id"].get<int32_t>();
      p.dueUnix = e["due"].get<int64_t>();
      p.title = e.value("title", "");
      p.text = e.value("text", "");
      p.package = e.value("package", "");
      pending_.push_back(std::move(p));
    }
  }
  if (auto it = doc.find("shown"); it != doc.end() && it->is_array()) {
    for (const auto& e : *it)
      if (e.is_number_unsigned()) shown_.push_back(e.get<uint32_t>());
  }
}

void DesktopNotifications::Save() {
  const std::string path = Path();
  if (path.empty()) return;
  nlohmann::json pending = nlohmann::json::array();
  for (const Pending& p : pending_)
    pending.push_back(
        {{"id", p.id}, {"title", p.title}, {"text", p.text}, {"package", p.package}, {"due", p.dueUnix}});
  nlohmann::json doc = {{"pending", pending}, {"shown", shown_}};
  // The replace handler puts a substitute character in place of invalid UTF-8, where the default
  // would throw and nothing would be saved.
  engine::File::WriteAllTextAtomic(path, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

// The reference is to the live list, so later calls that add, cancel or show reminders change what
// it holds.
const std::vector<DesktopNotifications::Pending>& DesktopNotifications::PendingReminders() {
  Load();
  return pending_;
}

int64_t DesktopNotifications::SendNotification(const std::string& title, const std::string& text,
                                               const std::string& package, int64_t delaySec,
                                               int32_t notificationId) {
  Load();
  // Dropping the old entry first keeps one pending reminder per id, so sending again with the same
  // id reschedules it.
  std::erase_if(pending_, [&](const Pending& p) { return p.id == notificationId; });
  // Stored as a moment, not a delay, so it stays right across restarts: 3600 seconds sent at
  // 1000000 is due at 1003600. A negative delay counts as 0 and is due at the next check.
  pending_.push_back({notificationId, title, text, package, NowUnix() + std::max<int64_t>(0, delaySec)});
  Save();
  return notificationId;
}

void DesktopNotifications::CancelPendingNotification(int32_t notificationId) {
  Load();
  const size_t removed = std::erase_if(pending_, [&](const Pending& p) { return p.id == notificationId; });
  if (removed) Save();
}

void DesktopNotifications::ClearShowingNotifications() {
  Load();
  if (shown_.empty()) return;
  // These are the ids the service returned, not the callers' notification ids.
  for (uint32_t id : shown_) service_->Close(id);
  shown_.clear();
  Save();
}

void DesktopNotifications::ShowDue() {
  Load();
  const int64_t now = NowUnix();
  bool changed = false;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // A reminder due in this very second is shown now.
    if (it->dueUnix > now) {
      ++it;
      continue;
    }
    uint32_t serverId = 0;
    if (service_->Notify(engine::Application::productName(), it->title, it->text, serverId)) {
      shown_.push_back(serverId);
    } else if (!warnedNoService_) {
      warnedNoService_ = true;
      engine::Log::Info(engine::Str(
          "[Notifications] No desktop notification service; reminder due: ", it->title, ": ", it->text));
    }
    // Removed whether or not the service took it, so each reminder gets one attempt and a desktop
    // without the service does not retry every second. erase returns the next entry, so the loop
    // does not advance here.
    it = pending_.erase(it);
    changed = true;
  }
  // One write covers the whole batch, and a check that finds nothing due leaves the file alone.
  if (changed) Save();
}

}  // namespace Tarnwick
