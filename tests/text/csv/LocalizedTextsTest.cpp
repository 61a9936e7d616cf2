/*
 * Tests the static LocalizedTexts: which language it starts with, what setting a language saves
 * and raises, and how it copes with a missing or broken table. Each test writes a small table into
 * a temporary assets folder, sets the saved and device languages, and only then calls
 * LocalizedTexts. That order matters because the language is worked out on the first read and then
 * cached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/File.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "support/TestSupport.h"
#include "text/localization/LocalizedTexts.h"

namespace {

using engine::PlayerPrefs;
using engine::SystemLanguage;
using Tarnwick::Localization::LocalizedTexts;
using testing_support::LogCapture;
using testing_support::TempDir;

// The preference holds the language as the number of its SystemLanguage value; Russian is 30.
constexpr const char* kPref = "Localization_language_index";

// A fresh assets folder and preference file per test; each test runs in its own
// process, so the static table and language start unset.
class LocalizedTextsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The last argument makes setenv replace a value the environment already has, so the table is
    // looked for in the temporary folder.
    setenv("RR_ASSETS_DIR", assets.path().c_str(), 1);
    PlayerPrefs::SetFilePath(data / "prefs.json");
    engine::Platform::SetDeviceLanguageForTests(SystemLanguage::English);
  }
  // Writes the header and one row with key "k" and an empty text per language:
  // "a,b,English,Russian" gets the row "x,k,,".
  void WriteTable(const std::string& header) {
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(assets / "Localization/Localization.csv",
                                                 header + "\nx,k" + std::string(Commas(header), ',') + "\n"));
  }
  // Counts the commas to append after "x,k", which already holds one: a header with three commas
  // gives 2. The header needs at least one comma, as 0 - 1 would wrap around in size_t.
  static size_t Commas(const std::string& header) {
    return static_cast<size_t>(std::count(header.begin(), header.end(), ',')) - 1;
  }
  TempDir assets;
  TempDir data;
};

struct ResolveCase {
  const char* name;
  const char* header;
  int saved;  // -1: nothing saved
  SystemLanguage device;
  SystemLanguage expected;
  // Whether working out the language must also store it; a saved language that the table supports
  // is left as it is.
  bool prefWritten;
};
void PrintTo(const ResolveCase& c, std::ostream* os) {
  *os << c.name;
}

class LanguageResolution : public LocalizedTextsTest, public testing::WithParamInterface<ResolveCase> {};

TEST_P(LanguageResolution, PicksSavedThenDeviceThenEnglish) {
  const ResolveCase& c = GetParam();
  WriteTable(c.header);
  engine::Platform::SetDeviceLanguageForTests(c.device);
  // Must come before the first Language() call, which settles the choice.
  if (c.saved >= 0) PlayerPrefs::SetInt(kPref, c.saved);
  EXPECT_EQ(LocalizedTexts::Language(), c.expected);
  if (c.prefWritten) {
    EXPECT_EQ(PlayerPrefs::GetInt(kPref, -1), static_cast<int>(c.expected));
  } else {
    EXPECT_EQ(PlayerPrefs::GetInt(kPref, -1), c.saved);
  }
  // Cached from then on, even if the preference changes underneath.
  PlayerPrefs::SetInt(kPref, static_cast<int>(SystemLanguage::Thai));
  // A second look at the preference would find Thai, which none of the tables has.
  EXPECT_EQ(LocalizedTexts::Language(), c.expected);
}

// A saved value counts only if the table has that language; both an unsupported 15 and an
// out-of-range 99 fall through to the device language. English is the last resort and isn't
// checked against the table, as the Russian-only case shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageResolution,
    testing::Values(ResolveCase{"SavedSupported", "a,b,English,Russian", 30, SystemLanguage::English,
                                SystemLanguage::Russian, false},
                    ResolveCase{"SavedUnsupportedFallsToDevice", "a,b,English,Russian", 15,
                                SystemLanguage::Russian, SystemLanguage::Russian, true},
                    ResolveCase{"SavedOutOfRange", "a,b,English,Russian", 99, SystemLanguage::Russian,
                                SystemLanguage::Russian, true},
                    ResolveCase{"NothingSavedDeviceSupported", "a,b,English,German", -1,
                                SystemLanguage::German, SystemLanguage::German, true},
                    ResolveCase{"NothingSavedDeviceUnsupported", "a,b,Russian,English", -1,
                                SystemLanguage::Thai, SystemLanguage::English, true},
                    ResolveCase{"EnglishEvenWithoutEnglishColumn", "a,b,Russian", -1, SystemLanguage::Thai,
                                SystemLanguage::English, true}),
    [](const testing::TestParamInfo<ResolveCase>& info) { return std::string(info.param.name); });

TEST_F(LocalizedTextsTest, SettingALanguageSavesItAndRaisesOnlyOnChange) {
  WriteTable("a,b,English,Russian");
  std::vector<SystemLanguage> raised;
  LocalizedTexts::ChangeLanguage.Add([&](SystemLanguage l) { raised.push_back(l); });
  // This read makes English the current language, so the switch to Russian below is a real change.
  ASSERT_EQ(LocalizedTexts::Language(), SystemLanguage::English);

  LocalizedTexts::SetLanguage(SystemLanguage::Russian);
  EXPECT_EQ(LocalizedTexts::Language(), SystemLanguage::Russian);
  EXPECT_EQ(PlayerPrefs::GetInt(kPref), 30);

  // The current language again: saved, not raised.
  PlayerPrefs::DeleteKey(kPref);
  LocalizedTexts::SetLanguage(SystemLanguage::Russian);
  // The key was deleted just before, so 30 can only come from the second SetLanguage call.
  EXPECT_EQ(PlayerPrefs::GetInt(kPref, -1), 30);
  EXPECT_EQ(raised, std::vector<SystemLanguage>{SystemLanguage::Russian});
}

// English is what a first read would have given, but without that read there is no current
// language to compare with, so the event is raised.
TEST_F(LocalizedTextsTest, SettingBeforeTheFirstReadAlwaysRaises) {
  WriteTable("a,b,English,Russian");
  int raised = 0;
  LocalizedTexts::ChangeLanguage.Add([&](SystemLanguage) { ++raised; });
  LocalizedTexts::SetLanguage(SystemLanguage::English);
  EXPECT_EQ(raised, 1);
}

TEST_F(LocalizedTextsTest, UnsupportedLanguageIsRefusedWithAWarning) {
  WriteTable("a,b,English,Russian");
  // Saved before anything is read, so that a refused change has a value it could wrongly
  // overwrite.
  PlayerPrefs::SetInt(kPref, 30);
  int raised = 0;
  LocalizedTexts::ChangeLanguage.Add([&](SystemLanguage) { ++raised; });
  LogCapture log;
  LocalizedTexts::SetLanguage(SystemLanguage::German);
  EXPECT_EQ(
      log.Count("[Localization] German is unsupported language", static_cast<int>(engine::LogType::Warning)),
      1);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(PlayerPrefs::GetInt(kPref), 30);
  EXPECT_EQ(LocalizedTexts::Language(), SystemLanguage::Russian);
}

TEST_F(LocalizedTextsTest, AThrowingSubscriberDoesNotStopTheOthers) {
  WriteTable("a,b,English,Russian");
  bool later = false;
  // Added first, so the second subscriber is reached only if the exception is contained.
  LocalizedTexts::ChangeLanguage.Add([](SystemLanguage) { throw std::runtime_error("label without key"); });
  LocalizedTexts::ChangeLanguage.Add([&](SystemLanguage) { later = true; });
  LogCapture log;
  LocalizedTexts::SetLanguage(SystemLanguage::Russian);
  EXPECT_TRUE(later);
}

// A failed load isn't cached: the second Document() call finds the table written in between.
TEST_F(LocalizedTextsTest, MissingTableIsRetriedUntilItAppears) {
  EXPECT_EQ(LocalizedTexts::Document(), nullptr);
  EXPECT_FALSE(LocalizedTexts::ContainsLanguage(SystemLanguage::English));
  WriteTable("a,b,English");
  ASSERT_NE(LocalizedTexts::Document(), nullptr);
  EXPECT_TRUE(LocalizedTexts::ContainsLanguage(SystemLanguage::English));
}

TEST_F(LocalizedTextsTest, BrokenTableIsLoggedAndRetried) {
  // Written directly because WriteTable makes a single row, and a duplicate key needs two.
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(assets / "Localization/Localization.csv",
                                               "a,b,English\nx,k,A\nx,k,B\n"));
  LogCapture log;
  EXPECT_EQ(LocalizedTexts::Document(), nullptr);
  // Counted right after a single Document() call, before the next line can try the table again.
  EXPECT_EQ(log.Count("Duplicate key 'k'", static_cast<int>(engine::LogType::Error)), 1);
  EXPECT_FALSE(LocalizedTexts::ContainsLanguage(SystemLanguage::English));
  // Replaces the broken file, so the next call must read it afresh.
  WriteTable("a,b,English");
  EXPECT_NE(LocalizedTexts::Document(), nullptr);
}

}  // namespace
