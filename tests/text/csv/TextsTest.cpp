/*
 * Reads texts through the static Texts members and compares them with a small CSV table the
 * fixture writes into a temporary assets directory. A member looks up one key in the current
 * language and, where it takes arguments, fills the numbered placeholders. The assets path, the
 * preferences file, the device language and the current language are process-wide state, so the
 * fixture points them at its own data before a test reads anything. Lookups that fail give back
 * the key itself and log an error.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/File.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "support/TestSupport.h"
#include "text/catalogue/Texts.h"
#include "text/localization/LocalizedTexts.h"

namespace {

using engine::SystemLanguage;
using Tarnwick::Localization::LocalizedTexts;
using testing_support::LogCapture;
using testing_support::TempDir;

// The header names the language columns, and the note column stays empty. Two rows cover empty
// cells: buttons_play has no Russian text and collect has none at all. There is no row for
// buttons_shop or daily_Jumps, which the missing-key test depends on, so adding them here would
// break it.
const char* kTable =
    "note,key,English,Russian\n"
    ",buttons_availabeChest,Chest ready,Сундук готов\n"
    ",messages_recieved,Received,Получено\n"
    ",Cinema_wath,Watch,Смотреть\n"
    ",into_gamePlusFinished1,Slide one,Слайд один\n"
    ",story_messageFifth,Fifth,Пятое\n"
    ",story_messageFour,Fourth,Четвёртое\n"
    ",buttons_endGame_WatchVideo,Watch video,Смотреть видео\n"
    ",tutorial_tapMessage_tap,Tap,Тапни\n"
    ",notificationMessage,Come back,Возвращайся\n"
    ",buttons_play,Play,\n"
    ",attempt,Attempt {0},Попытка {0}\n"
    ",messages_UnlockLevel,Unlock level {0} for {1},Открыть уровень {0} за {1}\n"
    ",collect,,\n"
    ",FailedTimes,{0} {1} {2},{0}\n"
    ",info_message1,Info one,Инфо один\n";

class TextsTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("RR_ASSETS_DIR", assets.path().c_str(), 1);
    engine::PlayerPrefs::SetFilePath(data / "prefs.json");
    engine::Platform::SetDeviceLanguageForTests(SystemLanguage::English);
    // A fatal failure in SetUp keeps the test body from running, so a table that could not be
    // written is not mistaken for missing keys.
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(assets / "Localization/Localization.csv", kTable));
  }
  TempDir assets;
  TempDir data;
};

TEST_F(TextsTest, MembersReadTheirExactKeys) {
  EXPECT_EQ(Texts::Buttons::AvailabeChest(), "Chest ready");
  EXPECT_EQ(Texts::Messages::Recieved(), "Received");
  EXPECT_EQ(Texts::Cinema::Wath(), "Watch");
  EXPECT_EQ(Texts::Into::GamePlusFinished1(), "Slide one");
  EXPECT_EQ(Texts::Story::MessageFifth(), "Fifth");
  EXPECT_EQ(Texts::Story::MessageFour(), "Fourth");
  EXPECT_EQ(Texts::Buttons::EndGame::WatchVideo(), "Watch video");
  EXPECT_EQ(Texts::Tutorial::TapMessage::Tap(), "Tap");
  EXPECT_EQ(Texts::NotificationMessage(), "Come back");
  EXPECT_STREQ(Keys::buttons_endGame_WatchVideo, "buttons_endGame_WatchVideo");
}

TEST_F(TextsTest, FormatMembersFillTheirArguments) {
  EXPECT_EQ(Texts::Attempt(3), "Attempt 3");
  EXPECT_EQ(Texts::Messages::UnlockLevel(5, std::string("300")), "Unlock level 5 for 300");
  // An empty text formats to the empty string.
  EXPECT_EQ(Texts::Collect(10), "");
}

TEST_F(TextsTest, LanguageChangeShowsAtTheNextRead) {
  EXPECT_EQ(Texts::Attempt(2), "Attempt 2");
  LocalizedTexts::SetLanguage(SystemLanguage::Russian);
  EXPECT_EQ(Texts::Attempt(2), "Попытка 2");
  EXPECT_EQ(Texts::Cinema::Wath(), "Смотреть");
  // The row exists but its Russian cell is empty: the result is the empty text, neither the
  // English one nor the key.
  EXPECT_EQ(Texts::Buttons::Play(), "");
}

TEST_F(TextsTest, MissingKeyIsLoggedAndShowsTheKey) {
  LogCapture log;
  EXPECT_EQ(Texts::Buttons::Shop(), "buttons_shop");
  // With no format to fill, the argument 4 is dropped and the bare key comes back.
  EXPECT_EQ(Texts::Daily::Jumps(4), "daily_Jumps");
  EXPECT_EQ(log.Count("buttons_shop", static_cast<int>(engine::LogType::Error)), 1);
  EXPECT_EQ(log.Count("daily_Jumps", static_cast<int>(engine::LogType::Error)), 1);
}

TEST_F(TextsTest, TooFewArgumentsIsLoggedAndShowsTheKey) {
  LogCapture log;
  // The English text goes up to {2} and so needs three arguments; two are given.
  EXPECT_EQ(Texts::FailedTimes(1, 2), "FailedTimes");
  EXPECT_EQ(log.Count("FailedTimes", static_cast<int>(engine::LogType::Error)), 1);
  // The Russian text needs only one of the two.
  LocalizedTexts::SetLanguage(SystemLanguage::Russian);
  EXPECT_EQ(Texts::FailedTimes(1, 2), "1");
}

TEST_F(TextsTest, MissingTableShowsKeys) {
  ASSERT_TRUE(engine::File::Delete(assets / "Localization/Localization.csv"));
  LogCapture log;
  EXPECT_EQ(Texts::Buttons::Play(), "buttons_play");
  EXPECT_EQ(Texts::Attempt(1), "attempt");
  // The total is pinned at two for two reads, so an extra error for the absent file would fail
  // here.
  EXPECT_EQ(log.Errors(), 2);
}

TEST_F(TextsTest, InfoTextsHandsOutTheInfoKeys) {
  Texts::InfoTextsArray& info = Texts::InfoTexts();
  EXPECT_EQ(info.Count(), 12);
  EXPECT_EQ(info[0], "Info one");
  EXPECT_EQ(info[9], "Slide one");
  // Valid indexes are 0 to 11, so 12 is one past the end and gives the empty string.
  EXPECT_EQ(info[12], "");
  std::set<std::string> keys;
  // Twelve draws are one full round, so a repeated key would leave the set smaller than 12.
  for (int i = 0; i < 12; ++i) keys.insert(info.RandomNextKey());
  EXPECT_EQ(keys.size(), 12u);
  EXPECT_TRUE(keys.contains("into_gamePlusFinished1"));
}

}  // namespace
