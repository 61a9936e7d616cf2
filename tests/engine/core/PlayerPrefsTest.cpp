/*
 * Tests the PlayerPrefs store against real files, mostly by saving, calling SetFilePath on the
 * same path to reload from disk, and reading back. Hooks on engine::File imitate an interrupted
 * write or a failing read. Two kinds of trouble are kept apart: content that is read but makes no
 * sense is kept in a side file and the session starts afresh, while a file that cannot be read is
 * left untouched. The store and the hooks are process-wide, so a test that installs a hook clears
 * it before it ends.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <limits>

#include "engine/File.h"
#include "engine/PlayerPrefs.h"
#include "support/TestSupport.h"

namespace {

using engine::PlayerPrefs;

// Makes reads of one file fail with EIO while `failing` is set, as a failing disk would.
struct ReadFault {
  // The hook captures this, so the object must stay at its address while installed; a copy would
  // not be the one the hook watches. Inside the lambda this->path is the member, as plain path
  // would name the constructor's parameter, which has been moved from. Returning 0 means no fault.
  explicit ReadFault(std::string path) : path(std::move(path)) {
    engine::File::SetReadFaultForTests(
        [this](const std::string& p) { return failing && p == this->path ? EIO : 0; });
  }
  ~ReadFault() { engine::File::SetReadFaultForTests(nullptr); }
  std::string path;
  // Cleared by a test to let the disk recover while the hook stays installed.
  bool failing = true;
};

TEST(PlayerPrefs, RoundTripsThroughTheFile) {
  testing_support::TempDir dir;
  PlayerPrefs::SetFilePath(dir / "prefs.json");
  PlayerPrefs::SetInt("Coins", 1500);
  PlayerPrefs::SetFloat("Volume", 0.25f);
  // The quotes must be escaped in the JSON and the Cyrillic text must come back unchanged.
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
  // Returning false stops the write before the rename. Memory then holds 99 and the file 10, so
  // the reload below must give 10.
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
  // Once the bad text is kept aside the path is free again, and a normal save must work.
  PlayerPrefs::SetInt("Coins", 4);
  PlayerPrefs::Save();
  PlayerPrefs::SetFilePath(dir / "prefs.json");
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 4);
}

TEST(PlayerPrefs, EachDamagedFileIsKeptAside) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  const std::string path = dir / "prefs.json";
  // The last two are valid JSON, but their root is not an object, so they count as damaged too.
  for (const char* damage : {"{ not json", "[1, 2]", "\"text\""}) {
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, damage));
    PlayerPrefs::SetFilePath(path);
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
    PlayerPrefs::SetInt("Coins", 1);
    // Leaves a good file behind, which the next pass replaces with new damage.
    PlayerPrefs::Save();
  }
  // Side files are numbered upwards and never reuse a name, so the oldest damage is still there
  // after two more.
  EXPECT_EQ(engine::File::ReadAllText(path + ".corrupt").value(), "{ not json");
  EXPECT_EQ(engine::File::ReadAllText(path + ".corrupt.1").value(), "[1, 2]");
  EXPECT_EQ(engine::File::ReadAllText(path + ".corrupt.2").value(), "\"text\"");
}

TEST(PlayerPrefs, FileThatCannotBeReadIsNeitherMovedNorOverwritten) {
  testing_support::TempDir dir;
  const std::string path = dir / "prefs.json";
  PlayerPrefs::SetFilePath(path);
  PlayerPrefs::SetInt("Coins", 1500);
  PlayerPrefs::Save();
  const std::string saved = engine::File::ReadAllText(path).value();

  // Installed only after the good save, so the file on disk holds 1500 coins throughout.
  ReadFault fault(path);
  testing_support::LogCapture log;
  for (int start = 0; start < 2; ++start) {  // a second such start must not cost more
    PlayerPrefs::SetFilePath(path);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", 7), 7) << "the session runs on defaults";
    PlayerPrefs::SetInt("Coins", 10);
    // Both ways of writing are tried. Memory knows only the defaults and the 10 set above, so a
    // write here would wipe out the saved 1500.
    PlayerPrefs::Save();
    PlayerPrefs::FlushIfDirty();
  }
  // The checks below read the same path, so the fault has to end first.
  fault.failing = false;
  EXPECT_EQ(engine::File::ReadAllText(path).value(), saved);
  EXPECT_FALSE(engine::File::Exists(path + ".corrupt"));
  EXPECT_TRUE(log.Has(path));
  EXPECT_GE(log.Errors(), 1);
}

TEST(PlayerPrefs, FileReadLaterWinsOverTheSessionDefaults) {
  testing_support::TempDir dir;
  const std::string path = dir / "prefs.json";
  PlayerPrefs::SetFilePath(path);
  PlayerPrefs::SetInt("Coins", 1500);
  PlayerPrefs::SetString("Name", "Ann");
  PlayerPrefs::Save();

  ReadFault fault(path);
  testing_support::LogCapture log;
  PlayerPrefs::SetFilePath(path);
  PlayerPrefs::SetInt("Coins", PlayerPrefs::GetInt("Coins") + 10);  // built on the default 0
  PlayerPrefs::SetInt("Tutorial", 1);                               // new this session
  PlayerPrefs::Save();
  fault.failing = false;
  // This save first reads the file and merges it. Coins is in the file, so its 1500 beats the
  // session's 0 + 10 = 10; Tutorial is not, so the session's 1 is kept.
  PlayerPrefs::Save();  // the read succeeds now

  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1500);
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ann");
  EXPECT_EQ(PlayerPrefs::GetInt("Tutorial"), 1);
  // The reload shows that the merged result reached the disk and not just memory.
  PlayerPrefs::SetFilePath(path);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1500);
  EXPECT_EQ(PlayerPrefs::GetInt("Tutorial"), 1);
}

TEST(PlayerPrefs, ReadThatFailsOnceIsTriedAgainAtLoad) {
  testing_support::TempDir dir;
  const std::string path = dir / "prefs.json";
  PlayerPrefs::SetFilePath(path);
  PlayerPrefs::SetInt("Coins", 1500);
  PlayerPrefs::Save();
  int failures = 1;
  // The first read sees 1 > 0 and fails; later ones see 0 or less and succeed. The lambda refers
  // to the local counter, so it must be removed before the test returns.
  engine::File::SetReadFaultForTests([&](const std::string&) { return failures-- > 0 ? EIO : 0; });
  PlayerPrefs::SetFilePath(path);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1500);
  engine::File::SetReadFaultForTests(nullptr);
}

TEST(PlayerPrefs, NonFiniteFloatIsRefusedAndTheOldValueKept) {
  testing_support::TempDir dir;
  const std::string path = dir / "prefs.json";
  PlayerPrefs::SetFilePath(path);
  PlayerPrefs::SetFloat("Volume", 0.5f);
  testing_support::LogCapture log;
  const float inf = std::numeric_limits<float>::infinity();
  // JSON has no way to write NaN or infinity, so such values have to be turned away when set, not
  // when saved.
  for (float bad : {std::nanf(""), inf, -inf}) PlayerPrefs::SetFloat("Volume", bad);
  PlayerPrefs::SetFloat("Fresh", inf);
  // Three refusals for Volume and one for Fresh.
  EXPECT_EQ(log.Errors(), 4);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
  EXPECT_FALSE(PlayerPrefs::HasKey("Fresh"));
  PlayerPrefs::Save();
  EXPECT_EQ(engine::File::ReadAllText(path).value().find("null"), std::string::npos);
  PlayerPrefs::SetFilePath(path);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
}

TEST(PlayerPrefs, BadEntryIsSkippedWithoutCostingTheOthers) {
  testing_support::TempDir dir;
  const std::string path = dir / "prefs.json";
  // Each entry becomes the value of "Bad". The numeric limits are 2147483647 for int, which
  // 3000000000 passes, and about 3.4028e38 for float, which 1e39 passes.
  const std::pair<const char*, const char*> bad[] = {
      {"null float (a NaN written once)", R"({"float": null})"},
      {"float past the float range", R"({"float": 1e39})"},
      {"int past the int range", R"({"int": 3000000000})"},
      {"negative int past the range", R"({"int": -3000000000})"},
      {"int holding a string", R"({"int": "12"})"},
      {"string holding a number", R"({"string": 12})"},
      {"unknown kind", R"({"double": 1.5})"},
      {"two kinds", R"({"int": 1, "float": 2})"},
      {"not an object", "5"},
  };
  for (const auto& [name, entry] : bad) {
    // The bad entry sits between good ones, so a loader that gave up at it would lose Volume and
    // Name.
    const std::string text = std::string(R"({"Coins": {"int": 1500}, "Bad": )") + entry +
                             R"(, "Volume": {"float": 0.25}, "Name": {"string": "Ann"}})";
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, text));
    testing_support::LogCapture log;
    PlayerPrefs::SetFilePath(path);
    EXPECT_FALSE(PlayerPrefs::HasKey("Bad")) << name;
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1500) << name;
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f) << name;
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ann") << name;
    // One error per bad entry, and it names the key.
    EXPECT_EQ(log.Count("Bad", static_cast<int>(engine::LogType::Error)), 1) << name;
    // One bad entry does not make the whole file count as damaged.
    EXPECT_FALSE(engine::File::Exists(path + ".corrupt")) << name;
  }
  // The edges of the ranges still load.
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(
      path,
      R"({"Max": {"int": 2147483647}, "Min": {"int": -2147483648}, "Big": {"float": 3.4e38}, "Whole": {"float": 3}})"));
  PlayerPrefs::SetFilePath(path);
  EXPECT_EQ(PlayerPrefs::GetInt("Max"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, which would give the negated
  // literal a wider type.
  EXPECT_EQ(PlayerPrefs::GetInt("Min"), -2147483647 - 1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Big"), 3.4e38f);
  // A whole JSON number is accepted for a float.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Whole"), 3.0f);
}

TEST(PlayerPrefs, ChangesReachTheDiskAtTheEndOfTheFrame) {
  testing_support::HeadlessApp app;
  // There is no call to Save here: the frame's end alone has to write the change.
  PlayerPrefs::SetInt("Session", 2);
  app.Step();
  auto text = engine::File::ReadAllText(app.dataDir() + "/prefs.json");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("Session"), std::string::npos);
}

}  // namespace
