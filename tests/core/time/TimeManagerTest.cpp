/*
 * Checks how the network time is requested, parsed and carried forward, mostly against a loopback
 * server with a canned reply. CheckDateTimeDistinction hands the request to a worker thread, and
 * the outcome is raised on the main thread while frames are stepped, so a test has to call
 * WaitForOutcome before it looks at the counters. Device clock, uptime and thread start are
 * replaced through hooks that TearDown takes out again. Further tests cover shutdown and process
 * exit during a request, the HTTP date parser and the precision of the uptime.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <system_error>
#include <thread>

#include "core/Clock.h"
#include "core/MainThreadHelper.h"
#include "core/TimeManager.h"
#include "engine/Platform.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

namespace {

using testing_support::LoopbackServer;

using Tarnwick::Clock::kTicksPerSecond;

// Each header passed in must bring its own line end, because the text is placed directly before
// Content-Length. The zero length and the close tell the client that no body follows.
std::string Reply(const std::string& headers) {
  return "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: 0\r\nConnection: close\r\n\r\n";
}

class TimeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // POSIX writes the offset with the opposite sign: "-3" means three hours ahead of UTC, and
    // "<+03>" is merely the zone's abbreviation. So 08:00 GMT becomes 11:00 local.
    setenv("TZ", "<+03>-3", 1);  // a device in UTC+3
    // Makes the C library take over the changed TZ variable.
    tzset();
    Tarnwick::MainThreadHelper::Init();
    // The hook reads this fixture's member, so a test moves the uptime by assigning to it, and
    // TearDown must remove the hook before the fixture is gone.
    engine::DeviceUptime::SetSourceForTests([this] { return uptime.load(); });
    TimeManager::LoadTimeComplete.Add([this] { ++complete; });
    TimeManager::LoadTimeFailure.Add([this] { ++failure; });
  }
  void TearDown() override {
    // The worker is joined first, so it cannot still be running while the hooks it may use are
    // taken out and the fixture is destroyed.
    TimeManager::JoinWorker();
    TimeManager::SetThreadStarterForTests(nullptr);
    engine::DeviceUptime::SetSourceForTests(nullptr);
    Tarnwick::Clock::SetDeviceClockForTests(nullptr);
  }
  // Steps frames until the requests have that many outcomes (or a few seconds pass).
  void WaitForOutcome(int outcomes = 1) {
    // Counts both kinds of outcome, so a test that expects a failure does not hang on an
    // unexpected success. The sleeps alone allow 800 x 10 ms, or 8 seconds, of real time, as the
    // request runs on another thread and not in game time.
    for (int i = 0; i < 800 && complete + failure < outcomes; ++i) {
      app.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One more frame after the loop gives a further queued outcome the chance to show.
    app.Step();
  }
  testing_support::HeadlessApp app;
  // Starts away from zero, so code that took the raw uptime for the time elapsed would be 1000
  // seconds off. Atomic, as the worker thread may read it too.
  std::atomic<double> uptime{1000.0};
  int complete = 0, failure = 0;
};

TEST_F(TimeManagerTest, NetworkTimeIsStoredInLocalTimeAndFollowsUptimeNotTheDeviceClock) {
  LoopbackServer server(Reply("Date: Sun, 06 Nov 1994 08:00:00 GMT\r\n"));
  TimeManager::SetUrl(server.url());
  TimeManager::CheckDateTimeDistinction();
  WaitForOutcome();
  // Fatal on purpose: without a completed load the time comparisons below would mean nothing.
  ASSERT_EQ(complete, 1);
  EXPECT_EQ(failure, 0);
  int64_t expected;
  ASSERT_TRUE(Tarnwick::Clock::MakeTicks(1994, 11, 6, 11, 0, 0, expected));
  EXPECT_EQ(TimeManager::LoadTime.Ticks, expected);
  EXPECT_EQ(TimeManager::LoadTime.Kind, Tarnwick::DateTimeKind::Local);
  // Moving the device clock a day ahead changes nothing; ten seconds of uptime do.
  Tarnwick::Clock::SetDeviceClockForTests([] { return int64_t{4102444800} * 1000000; });
  EXPECT_EQ(TimeManager::CurrentTime().Ticks, expected);
  // Uptime goes from 1000 to 1010, so the current time must be the loaded time plus ten seconds'
  // worth of ticks.
  uptime = uptime + 10.0;
  EXPECT_EQ(TimeManager::CurrentTime().Ticks, expected + 10 * kTicksPerSecond);
}

TEST_F(TimeManagerTest, BeforeAnyResponseCurrentTimeIsTheDeviceClock) {
  // The hook returns microseconds since 1970 in UTC; the fixture's zone turns its 0 into 03:00
  // local time.
  Tarnwick::Clock::SetDeviceClockForTests([] { return int64_t{0}; });  // 1970-01-01 00:00 UTC
  int64_t expected;
  ASSERT_TRUE(Tarnwick::Clock::MakeTicks(1970, 1, 1, 3, 0, 0, expected));
  EXPECT_EQ(TimeManager::CurrentTime().Ticks, expected);
  // 60 x 1000000 microseconds is one minute; int64_t keeps the product in 64 bits.
  Tarnwick::Clock::SetDeviceClockForTests([] { return int64_t{60} * 1000000; });
  EXPECT_EQ(TimeManager::CurrentTime().Ticks, expected + 60 * kTicksPerSecond);
}

struct BadReply {
  const char* name;
  std::string response;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of the struct's raw bytes.
void PrintTo(const BadReply& c, std::ostream* os) {
  *os << c.name;
}

class TimeManagerFailures : public TimeManagerTest, public ::testing::WithParamInterface<BadReply> {};

TEST_P(TimeManagerFailures, RaiseLoadTimeFailureExactlyOnce) {
  LoopbackServer server(GetParam().response);
  TimeManager::SetUrl(server.url());
  TimeManager::CheckDateTimeDistinction();
  WaitForOutcome();
  // The extra frames would bring out a second failure or a late success, which WaitForOutcome
  // alone could miss since it stops at the first outcome.
  app.Step(3);
  EXPECT_EQ(failure, 1);
  EXPECT_EQ(complete, 0);
  EXPECT_EQ(TimeManager::LoadTime.Ticks, 0);
}

// Each reply breaks one thing. "ErrorStatus" carries a correct date, so only its status can cause
// the failure, and "WrongWeekday" differs from a good reply in the day name alone, as 6 November
// 1994 was a Sunday. The lambda turns the name into the test's suffix, which must consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeManagerFailures,
    ::testing::Values(BadReply{"NoDateHeader", Reply("Server: x\r\n")},
                      BadReply{"OtherDateFormat", Reply("Date: 1994-11-06T08:00:00Z\r\n")},
                      BadReply{"WrongWeekday", Reply("Date: Mon, 06 Nov 1994 08:00:00 GMT\r\n")},
                      BadReply{"ErrorStatus",
                               "HTTP/1.1 500 Oops\r\nDate: Sun, 06 Nov 1994 08:00:00 GMT\r\n"
                               "Content-Length: 0\r\nConnection: close\r\n\r\n"},
                      BadReply{"NotHttp", "garbage\r\n\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeManagerTest, NoAnswerWithinTheTimeOutFails) {
  LoopbackServer server("");
  TimeManager::SetUrl(server.url());
  TimeManager::CheckDateTimeDistinction();
  // Passes only if the request's time-out is shorter than the roughly 8 seconds that
  // WaitForOutcome allows.
  WaitForOutcome();
  EXPECT_EQ(failure, 1);
}

TEST_F(TimeManagerTest, ASecondCheckDuringARequestStartsNothing) {
  LoopbackServer server("");
  TimeManager::SetUrl(server.url());
  TimeManager::CheckDateTimeDistinction();
  // The check counts as in progress as soon as the call returns, before a frame has run; that is
  // what turns the second call away.
  EXPECT_TRUE(TimeManager::IsCheckInProgress());
  TimeManager::CheckDateTimeDistinction();
  WaitForOutcome();
  app.Step(3);
  // A second request would end in a failure of its own and raise the count to 2.
  EXPECT_EQ(failure, 1);
}

TEST_F(TimeManagerTest, UnreachableAddressFails) {
  TimeManager::SetUrl("http://127.0.0.1:1/");
  TimeManager::CheckDateTimeDistinction();
  WaitForOutcome();
  EXPECT_EQ(failure, 1);
}

// Uses the steady clock, which changes to the system time do not affect.
double SecondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

TEST_F(TimeManagerTest, ShutdownCancelsARequestUnderWayWithoutWaitingForTheTimeOut) {
  LoopbackServer server("");  // accepts and never answers
  TimeManager::SetUrl(server.url());
  TimeManager::CheckDateTimeDistinction();
  // Waits until the server has the connection; otherwise Shutdown could come before the request
  // had really begun, and the test would not show a cancellation.
  ASSERT_TRUE(server.WaitAccepted());
  auto t0 = std::chrono::steady_clock::now();
  TimeManager::Shutdown();
  EXPECT_LT(SecondsSince(t0), 1.0) << "the time-out is " << TimeManager::kTimeoutMs << " ms";
  EXPECT_FALSE(TimeManager::IsCheckInProgress());
  // A cancelled request is a failed one: exactly one outcome, and no time.
  WaitForOutcome();
  // Shutdown has ended the request, but its failure still reaches the handlers through the frame
  // loop.
  app.Step(3);
  EXPECT_EQ(failure, 1);
  EXPECT_EQ(complete, 0);
  EXPECT_EQ(TimeManager::LoadTime.Ticks, 0);
}

// Leaving the process while the worker waits inside a request (over plain HTTP and
// during a TLS handshake) ends at once and cleanly: no wait for the time-out, no crash,
// and under the sanitizers no report (which would change the exit code). As in the
// game, the loop and its scenes are gone by then; only the worker is left.
class TimeManagerQuit : public ::testing::TestWithParam<const char*> {};

TEST_P(TimeManagerQuit, ExitDuringARequestIsPromptAndClean) {
  // The "threadsafe" style starts the test binary anew for the child process instead of only
  // forking, which matters as the statement starts threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto t0 = std::chrono::steady_clock::now();
  // std::exit runs the static destructors while the worker still waits, which is the case under
  // test; it does not destroy locals such as the server. Code 3 marks a connection that never
  // came, so it cannot be taken for the clean exit with 0.
  EXPECT_EXIT(
      {
        LoopbackServer server("");
        TimeManager::SetUrl(server.url(GetParam()));
        TimeManager::CheckDateTimeDistinction();
        if (!server.WaitAccepted()) std::_Exit(3);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // into the handshake
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  // The limit is wider than in the Shutdown test because the time includes the child's start and
  // its 100 ms sleep.
  EXPECT_LT(SecondsSince(t0), 3.5) << "the time-out is " << TimeManager::kTimeoutMs << " ms";
}

INSTANTIATE_TEST_SUITE_P(Schemes, TimeManagerQuit, ::testing::Values("http", "https"));

TEST_F(TimeManagerTest, AWorkerThatCannotStartFailsOnALaterFrameAndAllowsAnotherTry) {
  // Throws what std::thread itself throws when the system has no thread to give. The return type
  // is spelled out because a body that only throws would be deduced as void.
  TimeManager::SetThreadStarterForTests([](std::function<void()>) -> std::thread {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  });
  TimeManager::SetUrl("http://127.0.0.1:1/");
  EXPECT_NO_THROW(TimeManager::CheckDateTimeDistinction());
  // The failed start must clear the progress state, or later checks would be turned away for good.
  EXPECT_FALSE(TimeManager::IsCheckInProgress());
  EXPECT_EQ(failure, 0) << "raised on the main thread's next drain, as every failure is";
  WaitForOutcome();
  app.Step(3);
  EXPECT_EQ(failure, 1);

  // Threads start again: the next check runs a real request (and fails on the port).
  TimeManager::SetThreadStarterForTests(nullptr);
  TimeManager::CheckDateTimeDistinction();
  // The counters are not reset between the two checks, so this waits for a total of two outcomes.
  WaitForOutcome(2);
  EXPECT_EQ(failure, 2);
  EXPECT_EQ(complete, 0);
}

// The date fields are compared only for a text that should parse; rejected texts fill them with
// zeros.
struct DateCase {
  const char* text;
  bool ok;
  int y, mo, d, h, mi, s;
};

TEST(HttpDate, ParsesTheThreeFormsAndRejectsTheRest) {
  // The accepted forms are the usual one, the one with a full day name and two-digit year (94
  // gives 1994, 26 gives 2026) and the C asctime layout, where a space pads the day. Rejections
  // include a zone other than GMT, a one-digit day, 31 February, hour 24 and text after the end.
  const DateCase cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", true, 1994, 11, 6, 8, 49, 37},
      {"Sunday, 06-Nov-94 08:49:37 GMT", true, 1994, 11, 6, 8, 49, 37},
      {"Sun Nov  6 08:49:37 1994", true, 1994, 11, 6, 8, 49, 37},
      {"Thu, 31 Dec 2026 23:59:59 GMT", true, 2026, 12, 31, 23, 59, 59},
      {"Thursday, 01-Jan-26 00:00:00 GMT", true, 2026, 1, 1, 0, 0, 0},
      {"Sun, 06 Nov 1994 08:49:37 UTC", false, 0, 0, 0, 0, 0, 0},
      {"Sun, 6 Nov 1994 08:49:37 GMT", false, 0, 0, 0, 0, 0, 0},
      {"Sun, 31 Feb 1994 08:49:37 GMT", false, 0, 0, 0, 0, 0, 0},
      {"Sun, 06 Nov 1994 24:00:00 GMT", false, 0, 0, 0, 0, 0, 0},
      {"Xyz, 06 Nov 1994 08:49:37 GMT", false, 0, 0, 0, 0, 0, 0},
      {"Sun, 06 Foo 1994 08:49:37 GMT", false, 0, 0, 0, 0, 0, 0},
      {"", false, 0, 0, 0, 0, 0, 0},
      {"Sun, 06 Nov 1994 08:49:37 GMT trailing", false, 0, 0, 0, 0, 0, 0},
      // The day name must be the date's own, in every form.
      {"Tue, 29 Feb 2000 12:00:00 GMT", true, 2000, 2, 29, 12, 0, 0},
      {"Mon, 06 Nov 1994 08:49:37 GMT", false, 0, 0, 0, 0, 0, 0},
      {"Sat, 06 Nov 1994 08:49:37 GMT", false, 0, 0, 0, 0, 0, 0},
      {"Monday, 06-Nov-94 08:49:37 GMT", false, 0, 0, 0, 0, 0, 0},
      {"Wednesday, 01-Jan-26 00:00:00 GMT", false, 0, 0, 0, 0, 0, 0},
      {"Mon Nov  6 08:49:37 1994", false, 0, 0, 0, 0, 0, 0},
      {"Wed Dec 31 23:59:59 2026", false, 0, 0, 0, 0, 0, 0},
      {"Thu Dec 31 23:59:59 2026", true, 2026, 12, 31, 23, 59, 59},
  };
  for (const auto& c : cases) {
    Tarnwick::DateTime t;
    bool ok = Tarnwick::Clock::ParseHttpDate(c.text, t);
    EXPECT_EQ(ok, c.ok) << c.text;
    // A mismatch has already been reported above, and for a rejected text there is no time to
    // compare.
    if (!ok || !c.ok) continue;
    int64_t expected;
    ASSERT_TRUE(Tarnwick::Clock::MakeTicks(c.y, c.mo, c.d, c.h, c.mi, c.s, expected));
    EXPECT_EQ(t.Ticks, expected) << c.text;
    EXPECT_EQ(t.Kind, Tarnwick::DateTimeKind::Utc);
  }
}

TEST(DeviceUptime, IsMillisecondsAsAFloat) {
  engine::DeviceUptime::SetSourceForTests([] { return 12.3456789; });
  // 12.3456789 seconds are cut to 12345 whole milliseconds and then scaled to 12.345. Rounding up
  // to 12.346 or keeping the further digits would both fall outside the comparison's tolerance of
  // 4 float steps.
  EXPECT_FLOAT_EQ(DeviceUptime::GetUptime(), 12345 * 0.001f);
  engine::DeviceUptime::SetSourceForTests(nullptr);
}

}  // namespace

namespace {

class TimeManagerForms : public TimeManagerTest, public ::testing::WithParamInterface<const char*> {};

// Runs the three accepted layouts through the whole request, not just the parser: 08:49:37 GMT
// must arrive as 11:49:37 in the fixture's zone.
TEST_P(TimeManagerForms, EveryHttpDateFormGivesTheSameLocalTime) {
  LoopbackServer server(Reply(std::string("Date: ") + GetParam() + "\r\n"));
  TimeManager::SetUrl(server.url());
  TimeManager::CheckDateTimeDistinction();
  WaitForOutcome();
  ASSERT_EQ(complete, 1);
  int64_t expected;
  ASSERT_TRUE(Tarnwick::Clock::MakeTicks(1994, 11, 6, 11, 49, 37, expected));  // UTC+3
  EXPECT_EQ(TimeManager::LoadTime.Ticks, expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, TimeManagerForms,
                         ::testing::Values("Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
                                           "Sun Nov  6 08:49:37 1994"));

}  // namespace
