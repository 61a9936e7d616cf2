/*
 * Drives focus changes through MainThreadHelper and compares the calls that reach a recording
 * backend with the expected sequences. Losing the focus has to schedule three reminders, and
 * regaining it has to cancel them and clear the ones on show. The fixture supplies a small text
 * table, a fixed device language and the recorder, then empties the call list, so a test sees just
 * the calls its own focus changes cause.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/MainThreadHelper.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "engine/Platform.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/notifications/Notifications.h"
#include "platform/notifications/RecordingNotifications.h"
#include "support/TestSupport.h"
#include "text/localization/LocalizedTexts.h"

namespace {

using Tarnwick::MainThreadHelper;
using Tarnwick::Notifications;
using Tarnwick::RecordingNotifications;
using testing_support::TempDir;

const char* kTable =
    "note,key,English,Russian\n"
    ",ApplicationName,Runner,Бегун\n"
    ",notificationMessage,Come back,Возвращайся\n";

// One call as "Method id delay title|text", to compare whole sequences.
std::vector<std::string> Calls(const RecordingNotifications& r) {
  std::vector<std::string> out;
  for (const auto& c : r.calls) {
    std::string s = c.method + " " + std::to_string(c.id);
    // Cancel and clear calls shorten to method and id, as in "CancelPendingNotification 0"; delay
    // and texts are compared for sends alone.
    if (c.method == "SendNotification") s += " " + std::to_string(c.delaySec) + " " + c.title + "|" + c.text;
    out.push_back(s);
  }
  return out;
}

class NotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("RR_ASSETS_DIR", assets.path().c_str(), 1);
    engine::Platform::SetDeviceLanguageForTests(engine::SystemLanguage::English);
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(assets / "Localization/Localization.csv", kTable));
    // The recorder goes in before the first use below, so the start-up cancel and clear land in it
    // and can be wiped from the list.
    Tarnwick::LocalNotifications::SetBackend(recorder);
    // As the loading page does at start: the first use also follows the focus.
    Notifications::CancelAll();
    Notifications::ClearShowingNotifications();
    recorder->calls.clear();
  }
  TempDir assets;
  testing_support::HeadlessApp app;
  std::shared_ptr<RecordingNotifications> recorder = std::make_shared<RecordingNotifications>();
};

TEST_F(NotificationsTest, LosingTheFocusSchedulesTheThreeAndGettingItBackCancelsAndClears) {
  MainThreadHelper::Focused(false);
  // The delays are in seconds: 3 * 86400 = 259200, 7 * 86400 = 604800 and 21 * 86400 = 1814400.
  EXPECT_EQ(Calls(*recorder), (std::vector<std::string>{"SendNotification 1 259200 Runner|Come back",
                                                        "SendNotification 2 604800 Runner|Come back",
                                                        "SendNotification 3 1814400 Runner|Come back"}));
  for (const auto& c : recorder->calls) EXPECT_EQ(c.package, engine::Application::identifier());
  EXPECT_EQ(Notifications::RegistredNotifications().size(), 3u);
  recorder->calls.clear();

  MainThreadHelper::Focused(true);
  // Id 0 is cancelled too, although the sends used 1 to 3. The vector comparison also fixes the
  // order: cancels first, then the clear.
  EXPECT_EQ(Calls(*recorder),
            (std::vector<std::string>{"CancelPendingNotification 0", "CancelPendingNotification 1",
                                      "CancelPendingNotification 2", "CancelPendingNotification 3",
                                      "ClearShowingNotifications 0"}));
  EXPECT_TRUE(Notifications::RegistredNotifications().empty());
}

TEST_F(NotificationsTest, ASecondFocusLossWithoutAGainSchedulesNothingNew) {
  MainThreadHelper::Focused(false);
  MainThreadHelper::Focused(false);
  EXPECT_EQ(recorder->calls.size(), 3u);
  MainThreadHelper::Focused(true);
  recorder->calls.clear();
  MainThreadHelper::Focused(false);
  EXPECT_EQ(recorder->calls.size(), 3u) << "after a gain the three are scheduled again";
}

TEST_F(NotificationsTest, ALanguageChangeTakesEffectInTheNextReminders) {
  // A full round in English comes first, so texts kept from that round would show up as a failure
  // after the switch.
  MainThreadHelper::Focused(false);
  MainThreadHelper::Focused(true);
  Tarnwick::Localization::LocalizedTexts::SetLanguage(engine::SystemLanguage::Russian);
  recorder->calls.clear();
  MainThreadHelper::Focused(false);
  ASSERT_EQ(recorder->calls.size(), 3u);
  for (const auto& c : recorder->calls) {
    EXPECT_EQ(c.title, "Бегун");
    EXPECT_EQ(c.text, "Возвращайся");
  }
}

}  // namespace
