// The remote log against an HTTPS server of the test's own, whose certificate the
// client takes as its only authority. Each test runs in its own process, so each may
// switch the log on once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "core/ApplicationObserver.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/remotelog/LokiLogger.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"
#include "support/TlsLoopbackServer.h"

using namespace std::chrono_literals;
using engine::LogType;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestCertificate;
using testing_support::TlsLoopbackServer;
using Clock = std::chrono::system_clock;

namespace {

// Must match the text the logger writes when a push fails, as the tests find that warning by
// counting this line.
constexpr const char* kFailureLine = "[LokiLogger] A record did not reach the log server";

// tzset() makes the C library take up the changed TZ. POSIX offsets have the opposite sign to ISO
// ones, so "XXX-03:00" is a zone three hours ahead of UTC and prints as +03:00.
void SetZone(const char* tz) {
  ::setenv("TZ", tz, 1);
  ::tzset();
}

// The moment given as a UTC wall clock, nanoseconds included.
Clock::time_point UtcMoment(int y, int mo, int d, int h, int mi, int s, long ns) {
  std::tm tm{};
  // std::tm counts years from 1900 and months from 0, so 2025 and 3 become 125 and 2.
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // timegm() reads the fields as UTC whatever SetZone() has set; mktime() would shift the moment
  // by the local offset.
  return Clock::from_time_t(::timegm(&tm)) +
         std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(ns));
}

class RemoteLog : public ::testing::Test {
 protected:
  // The authority must be in place before a test makes its first push. A failed ASSERT here makes
  // googletest skip the test body.
  void SetUp() override {
    ASSERT_TRUE(ca_.WritePem(dir_ / "ca.pem"));
    engine::Http::SetCaFile(dir_ / "ca.pem");
  }

  // The server has to exist first, because its origin goes into the settings, and the settings
  // have to be set before Init(). A failed ASSERT in a helper leaves just the helper, so the
  // calling test would still run on.
  void Start(const TlsLoopbackServer& server, long timeoutMs = 2000, int capacity = 64) {
    LokiLogger::SetSettingsForTests({server.origin(), "/api/prom/push", timeoutMs, capacity});
    LokiLogger::Init();
    ASSERT_EQ(LokiLogger::Endpoint(), server.origin() + "/api/prom/push");
  }

  static nlohmann::json Parse(const std::string& body) {
    // nlohmann rejects invalid UTF-8 and bad escapes, as a log server would.
    return nlohmann::json::parse(body);
  }
  // Reads the first entry of the first stream, which is enough because a push here carries one
  // record. A line that is missing or not a string makes get() throw.
  static std::string LineOf(const std::string& body) {
    return Parse(body)["streams"][0]["entries"][0]["line"].get<std::string>();
  }
  static std::string LabelsOf(const std::string& body) {
    return Parse(body)["streams"][0]["labels"].get<std::string>();
  }

  TempDir dir_;
  TestCertificate ca_;
  LogCapture log_;
};

TEST_F(RemoteLog, WarningArrivesAsTheExactRecordAndPlainLogsStayHome) {
  SetZone("XXX-03:00");
  // With the fixed clock, 02:06:07 UTC becomes 05:06:07 in the zone set above, and 123456789 ns is
  // cut to .12345 rather than rounded to .12346.
  LokiLogger::SetClockForTests([] { return UtcMoment(2025, 3, 4, 2, 6, 7, 123456789); });
  TlsLoopbackServer server(ca_);
  Start(server);
  // This start-up line has the type Log, so it must not count as a request below.
  EXPECT_EQ(log_.Count("Включена отправка логов в Loki", static_cast<int>(LogType::Log)), 1);

  engine::Log::Info("plain");
  engine::Log::Warning("Hello");
  ASSERT_TRUE(server.WaitRequests(1));
  // A request seen by the server may still await its answer on the client side; waiting for idle
  // settles the counters before they are read.
  ASSERT_TRUE(LokiLogger::WaitIdleForTests(2s));

  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/api/prom/push");
  EXPECT_EQ(requests[0].headers["content-type"], "application/json");
  // The whole body is compared as text, spacing included. The labels are a string inside the JSON,
  // so their own quotes arrive with backslashes, and an empty trace still leaves "Stacktrace:" at
  // the end.
  EXPECT_EQ(
      requests[0].body,
      "{\"streams\": [{\"labels\": \"{type=\\\"Warning\\\", app=\\\"Zindara\\\", build=\\\"7314\\\"}\","
      "\"entries\": [{\"ts\": \"2025-03-04T05:06:07.12345+03:00\", \"line\": \"Hello Stacktrace:\"}]}]}");
  EXPECT_EQ(LokiLogger::GetStats().sent, 1u);
}

TEST_F(RemoteLog, EveryTypeButLogIsSentUnderItsName) {
  TlsLoopbackServer server(ca_);
  Start(server);
  engine::Log::Error("e");
  // Sits between two types that are sent, so a leaked record would both raise the count and shift
  // the order checked below.
  engine::Log::Info("i");
  engine::Log::Assert("a");
  engine::Log::Warning("w");
  engine::Log::Exception("x");
  ASSERT_TRUE(server.WaitRequests(4));
  ASSERT_TRUE(LokiLogger::WaitIdleForTests(2s));
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 4u);
  // One sender takes the queue in order, so one thread's records arrive in order.
  const char* types[] = {"Error", "Assert", "Warning", "Exception"};
  const char* lines[] = {"e", "a", "w", "x"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(LabelsOf(requests[i].body),
              std::string("{type=\"") + types[i] + "\", app=\"Zindara\", build=\"7314\"}");
    EXPECT_EQ(LineOf(requests[i].body), std::string(lines[i]) + " Stacktrace:");
  }
}

TEST_F(RemoteLog, AwkwardTextArrivesAsValidJsonThatDecodesBack) {
  struct Case {
    std::string message, trace, line;
  };
  // U+FFFD, the replacement character, in UTF-8.
  const std::string fffd = "\xEF\xBF\xBD";
  // The nul case passes its length of 6, since a plain literal would end at the zero byte. Message
  // and trace are repaired with separate results: "cut \xE2\x82" and "\xC3" give one replacement
  // each, on either side of " Stacktrace:". The surrogate's three bytes give three.
  const std::vector<Case> cases = {
      {"say \"hi\"", "", "say \"hi\" Stacktrace:"},
      {"C:\\path\\x", "", "C:\\path\\x Stacktrace:"},
      {"tab\there", "at A\n  at B\r\n", "tab\there Stacktrace:at A\n  at B\r\n"},
      {std::string("nul\0x\x1f", 6), "", std::string("nul\0x\x1f", 6) + " Stacktrace:"},
      {"é€😀", "", "é€😀 Stacktrace:"},
      {"", "", " Stacktrace:"},
      {"", "trace only", " Stacktrace:trace only"},
      {"bad \xff end", "", "bad " + fffd + " end Stacktrace:"},
      {"cut \xE2\x82", "\xC3", "cut " + fffd + " Stacktrace:" + fffd},
      {"surrogate \xED\xA0\x80", "", "surrogate " + fffd + fffd + fffd + " Stacktrace:"},
      {"overlong \xC0\xAF", "", "overlong " + fffd + fffd + " Stacktrace:"},
  };
  TlsLoopbackServer server(ca_);
  Start(server);
  // Calling the receiver directly lets a case choose its own trace. The 11 cases fit the default
  // capacity of 64, so none is dropped even if nothing has been sent yet.
  for (auto& c : cases) LokiLogger::LogMessageReceivedThreaded(c.message, c.trace, LogType::Error);
  ASSERT_TRUE(server.WaitRequests(cases.size()));
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), cases.size());
  // Request i belongs to case i because this one thread queued the cases in order.
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    ASSERT_NO_THROW(Parse(requests[i].body));
    EXPECT_EQ(LineOf(requests[i].body), cases[i].line);
  }
}

TEST(RemoteLogText, EscapingFollowsJsonAndLeavesOtherTextAlone) {
  EXPECT_EQ(LokiLogger::EscapeString(""), "");
  EXPECT_EQ(LokiLogger::EscapeString("a\"b\\c\td\ne\rf"), "a\\\"b\\\\c\\td\\ne\\rf");
  EXPECT_EQ(LokiLogger::EscapeString(std::string("\0\x01\x1f", 3)), "\\u0000\\u0001\\u001f");
  // JSON requires no escape for DEL, "/" or characters outside ASCII, so they pass unchanged.
  EXPECT_EQ(LokiLogger::EscapeString("é\x7f/"), "é\x7f/");
}

TEST(RemoteLogText, InvalidUtf8BecomesReplacementCharacters) {
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    std::string in, out;
  };
  // A valid start that is cut short counts as one error: E2 82 before "z" gives one replacement.
  // Where the second byte can't follow the first, the bytes fail one by one: after F4 the highest
  // allowed is 8F, so F4 90 80 80 gives four. F8 starts no valid sequence, hence five.
  const std::vector<Case> cases = {
      {"plain é € 😀 \xF4\x8F\xBF\xBF", "plain é € 😀 \xF4\x8F\xBF\xBF"},  // up to U+10FFFF
      {"\x80", r},
      {"a\xC3", "a" + r},                   // cut at the end
      {"\xE2\x82z", r + "z"},               // one replacement for the cut-short start
      {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
      {"\xE0\x80\x80", r + r + r},          // overlong
      {"\xF8\x88\x80\x80\x80", r + r + r + r + r},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(LokiLogger::MakeValidUtf8(c.in), c.out);
  }
}

// Covers both signs, half-hour offsets and a change of date: "NST+3:30" lies west of UTC, so
// 02:06:07 minus 3:30 is 22:36:07 on the day before. 50000 ns must keep its leading zeros as
// .00005, and 999999999 ns must stay .99999 without carrying into the next second.
TEST(RemoteLogText, TimeHasFiveTruncatedDigitsAndTheLocalOffset) {
  struct Case {
    const char* zone;
    long ns;
    const char* text;
  };
  // 2025-03-04 02:06:07 UTC in each zone.
  const Case cases[] = {
      {"UTC0", 123456789, "2025-03-04T02:06:07.12345+00:00"},
      {"XXX-03:00", 999999999, "2025-03-04T05:06:07.99999+03:00"},
      {"IST-5:30", 0, "2025-03-04T07:36:07.00000+05:30"},
      {"NST+3:30", 50000, "2025-03-03T22:36:07.00005-03:30"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.zone);
    SetZone(c.zone);
    EXPECT_EQ(LokiLogger::FormatTime(UtcMoment(2025, 3, 4, 2, 6, 7, c.ns)), c.text);
  }
}

TEST_F(RemoteLog, RecordsFromManyThreadsAllArrive) {
  TlsLoopbackServer server(ca_);
  // Four threads with 25 messages each make 100 records. A capacity of 128 holds them even if the
  // sender has not started, so a dropped count of 0 doesn't depend on timing.
  Start(server, 2000, 128);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 25; ++i) engine::Log::Warning(engine::Str("thread ", t, " message ", i));
    });
  // After the joins nothing more is logged. The order isn't checked, because the threads
  // interleave freely.
  for (auto& t : threads) t.join();
  ASSERT_TRUE(server.WaitRequests(100, 10s));
  ASSERT_TRUE(LokiLogger::WaitIdleForTests(2s));
  EXPECT_EQ(server.requests().size(), 100u);
  EXPECT_EQ(LokiLogger::GetStats().sent, 100u);
  EXPECT_EQ(LokiLogger::GetStats().dropped, 0u);
}

// A failing push logs one warning, which is never pushed itself; nor are the next
// failures of the same spell logged again.
TEST_F(RemoteLog, TheSendersOwnFailureIsNotPushedAgain) {
  TlsLoopbackServer server(ca_, TlsLoopbackServer::Answer::Now, 500);
  Start(server);
  engine::Log::Warning("first");
  ASSERT_TRUE(server.WaitRequests(1));
  ASSERT_TRUE(LokiLogger::WaitIdleForTests(2s));
  std::this_thread::sleep_for(100ms);  // room for a wrongly queued push of the failure
  ASSERT_TRUE(LokiLogger::WaitIdleForTests(2s));
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(log_.Count(kFailureLine, static_cast<int>(LogType::Warning)), 1);

  // A second failure with no success between them raises the failed count to 2, while the warning
  // stays at one.
  engine::Log::Error("second");
  ASSERT_TRUE(server.WaitRequests(2));
  ASSERT_TRUE(LokiLogger::WaitIdleForTests(2s));
  std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(LokiLogger::WaitIdleForTests(2s));
  EXPECT_EQ(server.requests().size(), 2u);
  EXPECT_EQ(log_.Count(kFailureLine), 1);
  EXPECT_EQ(LokiLogger::GetStats().failed, 2u);
}

TEST_F(RemoteLog, AServerWithAnotherCertificateIsRefused) {
  // The client was given ca_ in SetUp(), so it has no reason to accept this certificate. The
  // handshake fails before any HTTP is exchanged, and the record counts as failed.
  TestCertificate stranger;
  TlsLoopbackServer server(stranger);
  Start(server);
  engine::Log::Error("private");
  ASSERT_TRUE(server.WaitHandshakeFailure());
  ASSERT_TRUE(LokiLogger::WaitIdleForTests(2s));
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(LokiLogger::GetStats().sent, 0u);
  EXPECT_EQ(LokiLogger::GetStats().failed, 1u);
}

// Whatever the server does, the game's frames keep their pace: a frame that logs never
// waits for the network, and what the worker cannot take is dropped and counted.
struct ServerCase {
  // Also becomes the test's name suffix, so it may hold just letters, digits and underscores.
  const char* name;
  TlsLoopbackServer::Answer answer;
  int status;
  std::chrono::milliseconds delay;
  bool arrives;  // the server takes records with a 2xx in the end
  bool behind;   // slower than the frames: the queue fills and drops
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ServerCase. Without it, failures would print the parameter as raw bytes.
void PrintTo(const ServerCase& c, std::ostream* os) {
  *os << c.name;
}

class RemoteLogServer : public RemoteLog, public ::testing::WithParamInterface<ServerCase> {};

TEST_P(RemoteLogServer, FramesKeepTheirPace) {
  const ServerCase& c = GetParam();
  TlsLoopbackServer server(ca_, c.answer, c.status, c.delay);
  testing_support::HeadlessApp app{"Test"};
  // About 60 records a second meet at most some four time-outs of 250 ms, or six or seven answers
  // of 150 ms, so a queue of 8 overflows well within the run for those two servers.
  constexpr int kCapacity = 8;
  constexpr long kTimeoutMs = 250;
  Start(server, kTimeoutMs, kCapacity);

  // About 60 frames a second for a second: several time-outs or slow answers long.
  int frames = 0;
  auto longest = std::chrono::steady_clock::duration::zero();
  auto end = std::chrono::steady_clock::now() + 1s;
  while (std::chrono::steady_clock::now() < end) {
    // The measured span covers logging and the step but not the sleep. The 100 ms limit below is
    // shorter than both the 150 ms answer and the 250 ms time-out, so one frame that waits for
    // either is enough to fail.
    auto begin = std::chrono::steady_clock::now();
    engine::Log::Warning(engine::Str("frame ", frames++));
    ASSERT_TRUE(app.Step());
    longest = std::max(longest, std::chrono::steady_clock::now() - begin);
    std::this_thread::sleep_for(16ms);
  }
  // A frame that waited for one request would take its whole time-out or answer.
  EXPECT_LT(longest, 100ms);
  auto stats = LokiLogger::GetStats();
  // Checked in one direction: a server that keeps up isn't required to have dropped nothing.
  if (c.behind) {
    EXPECT_GT(stats.dropped, 0u);
  }
  if (c.arrives) {
    EXPECT_GT(stats.sent, 0u);
  } else {
    EXPECT_EQ(stats.sent, 0u);
    EXPECT_GT(stats.failed, 0u);
  }
  // Never more records queued than the queue holds, plus the one under way.
  EXPECT_LE(server.requests().size(), stats.sent + stats.failed + 1);

  // Stop() may find a request under way and records still queued; it must neither wait for them
  // one after another nor lose count of them.
  auto begin = std::chrono::steady_clock::now();
  LokiLogger::Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - begin, 500ms);
  stats = LokiLogger::GetStats();
  // Each frame logged one record, and after Stop() each must have ended as sent, failed or
  // dropped. The logger's own failure warning must not enter the sum.
  EXPECT_EQ(stats.sent + stats.failed + stats.dropped, static_cast<uint64_t>(frames));
}

// The lambda names the instances, giving for example
// Servers/RemoteLogServer.FramesKeepTheirPace/Silent.
INSTANTIATE_TEST_SUITE_P(
    Servers, RemoteLogServer,
    ::testing::Values(ServerCase{"Silent", TlsLoopbackServer::Answer::Never, 204, 0ms, false, true},
                      ServerCase{"Slow", TlsLoopbackServer::Answer::Now, 204, 150ms, true, true},
                      ServerCase{"Status500", TlsLoopbackServer::Answer::Now, 500, 0ms, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteLog, QuitStopsTheWorkerAtOnceAndNothingIsSentAfter) {
  TlsLoopbackServer server(ca_, TlsLoopbackServer::Answer::Never);
  // The 10 s time-out is far above the 1 s limit below, so a quit that waited out the request
  // would fail.
  Start(server, 10000);
  engine::Log::Error("stuck");
  // Makes sure the worker is already waiting for an answer when Quit() comes.
  ASSERT_TRUE(server.WaitRequests(1));

  auto begin = std::chrono::steady_clock::now();
  Tarnwick::ApplicationObserver::Quit();
  EXPECT_LT(std::chrono::steady_clock::now() - begin, 1s);
  EXPECT_EQ(LokiLogger::Endpoint(), "");

  engine::Log::Error("after quit");
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(server.requests().size(), 1u);
  // Counts connections, so an attempt that never became a full request would show as well.
  EXPECT_EQ(server.accepted(), 1);
}

TEST_F(RemoteLog, ASecondInitDoesNotPushTwice) {
  TlsLoopbackServer server(ca_);
  Start(server);
  // If this registered the log receiver again, the single warning below would arrive twice.
  LokiLogger::Init();
  engine::Log::Warning("once");
  ASSERT_TRUE(server.WaitRequests(1));
  ASSERT_TRUE(LokiLogger::WaitIdleForTests(2s));
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST(RemoteLogSettings, TheShippedBuildHasNoHostSoTheLogIsOff) {
  // Has to exist before Init(), or a start-up line would go unseen by the check below.
  LogCapture log;
  engine::Resources::SetRoot(RR_ASSETS_DIR);
  LokiLogger::Init();
  EXPECT_EQ(LokiLogger::Endpoint(), "");
  EXPECT_FALSE(log.Has("Loki"));
  engine::Log::Error("nowhere");
  EXPECT_EQ(LokiLogger::GetStats().dropped + LokiLogger::GetStats().sent, 0u);
}

TEST(RemoteLogSettings, APlainHttpHostLeavesTheLogOff) {
  LogCapture log;
  testing_support::LoopbackServer plain("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
  std::string url = plain.url();
  url.pop_back();  // the origin, without its "/"
  LokiLogger::SetSettingsForTests({url, "/api/prom/push", 300, 8});
  LokiLogger::Init();
  EXPECT_EQ(LokiLogger::Endpoint(), "");
  engine::Log::Error("in the clear");
  std::this_thread::sleep_for(100ms);
  // Accepted connections are counted rather than requests, so even opening a connection would fail
  // the test.
  EXPECT_EQ(plain.accepted(), 0);
}

}  // namespace
