#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "engine/File.h"
#include "support/TestSupport.h"

namespace {

using engine::PlayerPrefs;

TEST(PlayerPrefs, RoundTripsThroughTheFile) {
  testing_support::TempDir dir;
  PlayerPrefs::SetFilePath(dir / "prefs.json");
  PlayerPrefs::SetInt("Coins", 1500);
  PlayerPrefs::SetFloat("Volume", 0.25f);
  PlayerPrefs::SetString("Name", "Мальчик \"quoted\"");
  PlayerPrefs::SetInt("Gone", 1);
  PlayerPrefs::DeleteKey("Gone");
  PlayerPrefs::Save();
  PlayerPrefs::SetFilePath(dir / "prefs.json");  // reload from disk
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1500);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "Мальчик \"quoted\"");
  EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
  // A key read as another kind gives the default.
  EXPECT_EQ(PlayerPrefs::GetInt("Name", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetString("Missing", "d"), "d");
}

TEST(PlayerPrefs, WriteInterruptedBeforeRenameKeepsTheOldFile) {
  testing_support::TempDir dir;
  PlayerPrefs::SetFilePath(dir / "prefs.json");
  PlayerPrefs::SetInt("Coins", 10);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("Coins", 99);
  engine::File::SetWriteInterruptForTests([](const std::string&) { return false; });
  PlayerPrefs::Save();
  engine::File::SetWriteInterruptForTests(nullptr);
  PlayerPrefs::SetFilePath(dir / "prefs.json");
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 10);
}

TEST(PlayerPrefs, UnreadableFileIsKeptAsideAndDefaultsApply) {
  testing_support::TempDir dir;
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(dir / "prefs.json", "{ not json"));
  testing_support::LogCapture log;
  PlayerPrefs::SetFilePath(dir / "prefs.json");
  EXPECT_EQ(PlayerPrefs::GetInt("Coins", 3), 3);
  EXPECT_TRUE(log.Has(dir / "prefs.json"));
  EXPECT_EQ(engine::File::ReadAllText(dir / "prefs.json.corrupt").value(), "{ not json");
  PlayerPrefs::SetInt("Coins", 4);
  PlayerPrefs::Save();
  PlayerPrefs::SetFilePath(dir / "prefs.json");
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 4);
}

TEST(PlayerPrefs, ChangesReachTheDiskAtTheEndOfTheFrame) {
  testing_support::HeadlessApp app;
  PlayerPrefs::SetInt("Session", 2);
  app.Step();
  auto text = engine::File::ReadAllText(app.dataDir() + "/prefs.json");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("Session"), std::string::npos);
}

}  // namespace
