/*
 * Checks reminders that are kept in a JSON file and handed to a notification service once they are
 * due. Most tests use a fake service and a fixed clock, and open a second DesktopNotifications on
 * the same path to play the next run of the game. The file holds the pending reminders and the ids
 * of those showing, so what one object writes is what the next one starts from. The last two tests
 * use D-Bus itself, first with a small server on the session bus and then with an address where no
 * bus answers.
 */
#include <dbus/dbus.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/ApplicationObserver.h"
#include "core/Clock.h"
#include "engine/File.h"
#include "platform/notifications/DesktopNotifications.h"
#include "support/TestSupport.h"

namespace {

using Tarnwick::DesktopNotifications;
using testing_support::LogCapture;
using testing_support::TempDir;

class FakeService : public Tarnwick::INotificationService {
 public:
  // An unavailable service returns false and leaves id as it was. Otherwise ids count up from
  // nextId, so the first reminder shown gets 7, the id the clearing step must close.
  bool Notify(const std::string&, const std::string& title, const std::string& text, uint32_t& id) override {
    if (!available) return false;
    shown.push_back(title + "|" + text);
    id = nextId++;
    return true;
  }
  void Close(uint32_t id) override { closed.push_back(id); }
  bool available = true;
  uint32_t nextId = 7;
  std::vector<std::string> shown;
  std::vector<uint32_t> closed;
};

class DesktopNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetNow(1'800'000'000); }
  void TearDown() override { Tarnwick::Clock::SetDeviceClockForTests(nullptr); }
  void SetNow(int64_t unixSeconds) {
    // The clock function answers in microseconds, while due times in the file are in seconds. The
    // value is captured by copy, so the function stays valid after SetNow returns.
    Tarnwick::Clock::SetDeviceClockForTests([unixSeconds] { return unixSeconds * 1000000; });
  }
  TempDir dir;
  // Members are initialised in the order they are declared, so dir has to stand above path.
  std::string path = dir / "notifications.json";
  std::shared_ptr<FakeService> service = std::make_shared<FakeService>();
};

TEST_F(DesktopNotificationsTest, RemindersOutliveTheProcessAndShowWhenDue) {
  {
    DesktopNotifications first(path, service);
    first.SendNotification("Runner", "Come back", "net.game", 259200, 1);
    first.SendNotification("Runner", "Still here", "net.game", 604800, 2);
    first.SendNotification("Runner", "Come back again", "net.game", 259200, 1);  // same id: replaced
  }
  nlohmann::json saved = nlohmann::json::parse(*engine::File::ReadAllText(path));
  ASSERT_EQ(saved["pending"].size(), 2u);
  // Reusing id 1 dropped the old reminder and put the new one at the end, so id 1 now stands after
  // id 2.
  EXPECT_EQ(saved["pending"][1]["id"], 1);
  EXPECT_EQ(saved["pending"][1]["due"], 1'800'000'000 + 259200);

  DesktopNotifications second(path, service);
  second.ShowDue();
  EXPECT_TRUE(service->shown.empty()) << "nothing is due yet";
  // The clock now equals the due time exactly, and that already counts as due.
  SetNow(1'800'000'000 + 259200);
  second.ShowDue();
  EXPECT_EQ(service->shown, std::vector<std::string>{"Runner|Come back again"});
  ASSERT_EQ(second.PendingReminders().size(), 1u);
  EXPECT_EQ(second.PendingReminders()[0].id, 2);

  second.ClearShowingNotifications();
  EXPECT_EQ(service->closed, std::vector<uint32_t>{7});
  second.CancelPendingNotification(2);
  // A fresh object reads the file again, which shows that the cancellation was saved and not only
  // made in memory.
  EXPECT_TRUE(DesktopNotifications(path, service).PendingReminders().empty());
}

TEST_F(DesktopNotificationsTest, WithoutAServiceDueRemindersAreLoggedOnce) {
  service->available = false;
  DesktopNotifications notifications(path, service);
  // A delay of 0 makes both reminders due at once. Both fail to show, yet one message is expected
  // for the two of them and for both ShowDue calls.
  notifications.SendNotification("Runner", "One", "net.game", 0, 1);
  notifications.SendNotification("Runner", "Two", "net.game", 0, 2);
  LogCapture log;
  notifications.ShowDue();
  notifications.ShowDue();
  EXPECT_EQ(log.Count("No desktop notification service"), 1);
  EXPECT_TRUE(notifications.PendingReminders().empty()) << "a due reminder is not tried again";
}

TEST_F(DesktopNotificationsTest, ADamagedFileStartsEmptyAndIsReplacedOnTheNextChange) {
  // The text is valid JSON with wrong types inside: an id that is a string, an entry that is a
  // number and a "shown" that is not a list. Parsing succeeds, so loading has to cope with the
  // contents.
  ASSERT_TRUE(
      engine::File::WriteAllTextAtomic(path, "{\"pending\": [{\"id\": \"x\"}, 5], \"shown\": \"no\"}"));
  DesktopNotifications notifications(path, service);
  EXPECT_TRUE(notifications.PendingReminders().empty());
  notifications.SendNotification("Runner", "One", "net.game", 10, 3);
  EXPECT_EQ(DesktopNotifications(path, service).PendingReminders().size(), 1u);
}

TEST_F(DesktopNotificationsTest, TheRunningGameChecksForDueRemindersOnceASecond) {
  DesktopNotifications notifications(path, service);
  notifications.SendNotification("Runner", "One", "net.game", 0, 1);
  // Two frames of 0.5 add up to exactly 1 in binary. The first must not trigger a check, and the
  // second must do so on reaching the full second.
  Tarnwick::ApplicationObserver::FrameUpdate.Raise(0.5f);
  EXPECT_TRUE(service->shown.empty());
  Tarnwick::ApplicationObserver::FrameUpdate.Raise(0.5f);
  EXPECT_EQ(service->shown, std::vector<std::string>{"Runner|One"});
}

// A stand-in notification service on the session bus, answering Notify with id 42.
class BusNotificationServer {
 public:
  bool Start() {
    DBusError error;
    dbus_error_init(&error);
    // A private connection is not shared with other users of libdbus in this process, so the
    // server thread has it to itself. Its owner must close it before the last unref, as the
    // destructor does.
    connection_ = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!connection_) {
      dbus_error_free(&error);
      return false;
    }
    // libdbus by default ends the process when a bus connection drops, which would take the whole
    // test run with it.
    dbus_connection_set_exit_on_disconnect(connection_, false);
    // Without queueing, a name that already has an owner is refused at once. Start then returns
    // false and the test is skipped, as on a desktop with its own notification service.
    int r = dbus_bus_request_name(connection_, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                  &error);
    dbus_error_free(&error);
    if (r != DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) return false;
    thread_ = std::thread([this] { Serve(); });
    return true;
  }
  ~BusNotificationServer() {
    // The thread uses the connection, so it is stopped and joined before the connection closes.
    // The loop looks at stop_ again after waiting at most 50 milliseconds for traffic.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (connection_) {
      dbus_connection_close(connection_);
      dbus_connection_unref(connection_);
    }
  }
  // Plain strings are enough here: the server fills them before it sends its reply, and the test
  // reads them after ShowDue has returned with the id from that reply. The close count is polled
  // while the thread runs, so it is atomic.
  std::string summary, body;
  std::atomic<int> closed{0};

 private:
  void Serve() {
    while (!stop_) {
      dbus_connection_read_write(connection_, 50);
      // One read can bring in several messages, so the queue is emptied before waiting again.
      while (DBusMessage* m = dbus_connection_pop_message(connection_)) {
        if (dbus_message_is_method_call(m, "org.freedesktop.Notifications", "Notify")) {
          DBusMessageIter it;
          dbus_message_iter_init(m, &it);
          const char* s = nullptr;
          // The iterator starts on the first argument, so three steps forward land on the summary,
          // and one more on the body.
          dbus_message_iter_next(&it);  // app name
          dbus_message_iter_next(&it);  // replaces id
          dbus_message_iter_next(&it);  // icon
          dbus_message_iter_get_basic(&it, &s);
          // get_basic hands out a pointer into the message, so the text is copied before the
          // message is released.
          summary = s;
          dbus_message_iter_next(&it);
          dbus_message_iter_get_basic(&it, &s);
          body = s;
          DBusMessage* reply = dbus_message_new_method_return(m);
          dbus_uint32_t id = 42;
          dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
          dbus_connection_send(connection_, reply, nullptr);
          // Sending only queues the reply. The flush writes it out now, while the caller is
          // waiting for its id.
          dbus_connection_flush(connection_);
          dbus_message_unref(reply);
        } else if (dbus_message_is_method_call(m, "org.freedesktop.Notifications", "CloseNotification")) {
          ++closed;
        }
        // A popped message belongs to the caller, so it is released here whether or not it was one
        // of the two calls handled above.
        dbus_message_unref(m);
      }
    }
  }
  DBusConnection* connection_ = nullptr;
  std::thread thread_;
  std::atomic<bool> stop_{false};
};

// Runs only where a session bus is (dbus-run-session build/tests/...): a due reminder of
// the desktop backend reaches the bus's notification service, and clearing closes it.
TEST(DBusNotificationService, ShowsAndClosesThroughTheSessionBus) {
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) GTEST_SKIP() << "no session bus";
  BusNotificationServer server;
  if (!server.Start()) GTEST_SKIP() << "the notification name is taken or the bus refused";
  TempDir dir;
  // With no service passed in, the object uses its default one. The clock is not faked either, so
  // the delay of 0 is what makes the reminder due at once.
  DesktopNotifications notifications(dir / "notifications.json");
  notifications.SendNotification("Runner", "Come back", "net.game", 0, 1);
  notifications.ShowDue();
  EXPECT_EQ(server.summary, "Runner");
  EXPECT_EQ(server.body, "Come back");
  EXPECT_TRUE(notifications.PendingReminders().empty());
  nlohmann::json saved = nlohmann::json::parse(*engine::File::ReadAllText(dir / "notifications.json"));
  EXPECT_EQ(saved["shown"], nlohmann::json::array({42}));

  notifications.ClearShowingNotifications();
  // The close arrives on the server's thread at some later moment, so the test polls for up to 40
  // * 25 milliseconds, one second, and stops as soon as it is counted.
  for (int i = 0; i < 40 && server.closed == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  EXPECT_EQ(server.closed, 1);
}

TEST(DBusNotificationService, WithoutABusNotifyFailsQuietlyAfterOneMessage) {
  // Replaces the address for the rest of the process, including for the test above, which reads
  // the same variable.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
  LogCapture log;
  Tarnwick::DBusNotificationService service;
  uint32_t id = 0;
  EXPECT_FALSE(service.Notify("rhythm-runner", "Runner", "Come back", id));
  // The second failure must be silent: both calls return false, but the log holds one message.
  EXPECT_FALSE(service.Notify("rhythm-runner", "Runner", "Come back", id));
  EXPECT_EQ(log.Count("[Notifications]"), 1);
}

}  // namespace
