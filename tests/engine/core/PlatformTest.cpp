/*
 * Checks the engine services that lean on the host system: log callbacks across threads, the
 * language read from the environment, and the uptime clock. The log callback and the uptime source
 * are process-wide, so the tests that set them also take them out again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "support/TestSupport.h"

namespace {

using engine::SystemLanguage;

TEST(Log, ThreadedCallbackRunsOnTheLoggingThreadWithTheType) {
  std::thread::id seenThread;
  engine::LogType seenType = engine::LogType::Log;
  std::string seenMessage;
  testing_support::LogCapture quiet;
  int id = engine::Log::AddThreadedCallback([&](const std::string& m, const std::string&, engine::LogType t) {
    // Lets other messages pass without overwriting the captured values.
    if (m.find("from worker") == std::string::npos) return;
    seenThread = std::this_thread::get_id();
    seenType = t;
    seenMessage = m;
  });
  std::thread::id worker;
  std::thread t([&] {
    worker = std::this_thread::get_id();
    engine::Log::Warning("from worker: Привет");
  });
  // The join orders the worker's writes before the reads below, so the plain locals need no lock.
  t.join();
  engine::Log::RemoveThreadedCallback(id);
  EXPECT_EQ(seenThread, worker);
  EXPECT_EQ(seenType, engine::LogType::Warning);
  EXPECT_EQ(seenMessage, "from worker: Привет");
}

TEST(Platform, DeviceLanguageComesFromTheLocale) {
  struct Case {
    const char* lang;
    SystemLanguage expected;
  };
  const Case cases[] = {{"ru_RU.UTF-8", SystemLanguage::Russian},
                        {"en_GB.UTF-8", SystemLanguage::English},
                        {"de", SystemLanguage::German},
                        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                        {"pt_BR", SystemLanguage::Portuguese},
                        {"C", SystemLanguage::Unknown},
                        {"xx_YY", SystemLanguage::Unknown}};
  // In the usual locale order these outrank LANG, so a value from the runner's environment would
  // hide the cases.
  unsetenv("LANGUAGE");
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  for (const auto& c : cases) {
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(engine::Platform::DeviceLanguage(), c.expected) << c.lang;
  }
}

TEST(Platform, LanguageNamesRoundTripAndRejectTheUnknown) {
  for (int i = 0; i < engine::kSystemLanguageCount; ++i) {
    SystemLanguage parsed;
    ASSERT_TRUE(
        engine::ParseSystemLanguage(engine::SystemLanguageName(static_cast<SystemLanguage>(i)), parsed));
    EXPECT_EQ(static_cast<int>(parsed), i);
  }
  EXPECT_STREQ(engine::SystemLanguageName(SystemLanguage::English), "English");
  // An unnamed value gives an empty string, not null; EXPECT_STREQ tells the two apart.
  EXPECT_STREQ(engine::SystemLanguageName(static_cast<SystemLanguage>(43)), "");
  SystemLanguage out;
  // Parsing is case-sensitive: "English" is accepted, "english" is not.
  EXPECT_FALSE(engine::ParseSystemLanguage("english", out));
}

TEST(DeviceUptime, CountsUpAndCanBeDrivenByTests) {
  double a = engine::DeviceUptime::Seconds();
  EXPECT_GT(a, 0);
  engine::DeviceUptime::SetSourceForTests([] { return 42.5; });
  // 42.5 is exact in binary, so plain equality holds.
  EXPECT_EQ(engine::DeviceUptime::Seconds(), 42.5);
  // A null source brings the real clock back, which must not have fallen behind the first reading.
  engine::DeviceUptime::SetSourceForTests(nullptr);
  EXPECT_GE(engine::DeviceUptime::Seconds(), a);
}

}  // namespace
