/*
 * Checks engine::File against real folders: atomic writes, reads that tell a missing file from a
 * failed one, and moving corrupt files aside. Each test works in temporary folders of its own.
 * Failures that are hard to cause on a real disk come from hooks, which stop a write before its
 * rename, make a read fail with a chosen errno or report each folder sync. Tests that set hooks
 * hold a HookReset, since a hook otherwise stays in place for the tests that follow.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/File.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Returns bare file names in a set, because directory iteration gives them in no fixed order.
std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  for (auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// Clears the file-system hooks a test set, even when it fails half-way.
struct HookReset {
  // Some hooks capture a test's local variables by reference, so one left behind would reach into
  // a test that has ended. A failed ASSERT returns early, and the destructor still runs then.
  ~HookReset() {
    engine::File::SetWriteInterruptForTests(nullptr);
    engine::File::SetReadFaultForTests(nullptr);
    engine::File::SetFolderSyncObserverForTests(nullptr);
  }
};

TEST(File, AtomicWriteReplacesWholeAndCreatesFolders) {
  testing_support::TempDir dir;
  std::string path = dir / "a/b/save.txt";
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, "first"));
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, "second"));
  EXPECT_EQ(engine::File::ReadAllText(path).value(), "second");
  // No temporary file is left beside it.
  int files = 0;
  // The comparison adds a bool, so this counts the regular files.
  for (auto& e : std::filesystem::directory_iterator(dir / "a/b")) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST(File, NewFoldersAreSyncedIntoTheirParents) {
  testing_support::TempDir dir;
  HookReset reset;
  std::vector<std::string> synced;
  engine::File::SetFolderSyncObserverForTests([&](const std::string& f) { synced.push_back(f); });
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(dir / "a/b/save.txt", "x"));
  // A new folder entry is sure to outlast a power cut only once the folder holding it has been
  // synced, so the order goes from the outermost folder inwards.
  const std::vector<std::string> expected = {dir.path(), dir / "a", dir / "a/b"};
  EXPECT_EQ(synced, expected);  // the parents of a and of b, then b itself after the rename
}

TEST(File, WriteInterruptedBeforeRenameKeepsTheOldFile) {
  testing_support::TempDir dir;
  HookReset reset;
  std::string path = dir / "save.txt";
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, "old contents"));
  // Returning false from the hook abandons the write after the temporary is written and before it
  // replaces the target, as a crash would.
  engine::File::SetWriteInterruptForTests([](const std::string&) { return false; });
  EXPECT_FALSE(engine::File::WriteAllTextAtomic(path, "new"));
  engine::File::SetWriteInterruptForTests(nullptr);
  EXPECT_EQ(engine::File::ReadAllText(path).value(), "old contents");
}

TEST(File, TemporariesLeftByACrashAreRemovedByTheNextWrite) {
  testing_support::TempDir dir;
  HookReset reset;
  std::string path = dir / "save.txt";
  // Two left by crashes of earlier runs, and one by a crash now.
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(dir / "save.txt.tmp-Xy12Ab9Z", "crash 1"));
  // These leftovers are made with ordinary writes to names that fit the pattern: the target's
  // name, ".tmp-" and eight letters or digits.
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(dir / "save.txt.tmp-00000000", "crash 2"));
  engine::File::SetWriteInterruptForTests([](const std::string&) { return false; });
  EXPECT_FALSE(engine::File::WriteAllTextAtomic(path, "lost"));
  engine::File::SetWriteInterruptForTests(nullptr);
  // The one entry is the temporary of the write just interrupted; save.txt itself was never put in
  // place.
  EXPECT_EQ(Entries(dir.path()).size(), 1u);  // the crash now cleared the older two

  // Names that only look like ours, or belong to another file, are not touched.
  const std::vector<std::string> others = {"other.txt.tmp-AbCd1234", "save.txt.tmp-AbC",
                                           "save.txt.tmp-AbCd12345", "save.txt.tmp-AbCd12!4",
                                           "save.txt.tmp",           "save.txt.corrupt"};
  // The suffixes miss the pattern narrowly: AbC has three characters, AbCd12345 has nine, and
  // AbCd12!4 has eight but one is a punctuation mark. The first name fits the pattern but belongs
  // to other.txt.
  for (const auto& name : others) ASSERT_TRUE(engine::File::WriteAllTextAtomic(dir / name, "keep"));
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, "saved"));

  // The last write must also have removed the temporary left by the interrupted one, so only the
  // other files and save.txt remain.
  std::set<std::string> expected(others.begin(), others.end());
  expected.insert("save.txt");
  EXPECT_EQ(Entries(dir.path()), expected);
  EXPECT_EQ(engine::File::ReadAllText(path).value(), "saved");
}

TEST(File, PlantedLinkAtATemporaryNameIsNotFollowed) {
  testing_support::TempDir data;
  testing_support::TempDir outside;
  std::string victim = outside / "victim.txt";
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(victim, "untouched"));
  std::string path = data / "prefs.json";
  // The name the temporary once had, and one of the present pattern for good measure.
  fs::create_symlink(victim, path + ".tmp" + std::to_string(::getpid()));
  fs::create_symlink(victim, path + ".tmp-AAAAAAAA");

  ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, "saved"));
  // Writing through either link would have changed this file, and renaming a link onto the target
  // would have left the target a link, which the next check rules out.
  EXPECT_EQ(engine::File::ReadAllText(victim).value(), "untouched");
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(engine::File::ReadAllText(path).value(), "saved");
}

TEST(File, ReadTellsAMissingFileFromAFailedRead) {
  testing_support::TempDir dir;
  HookReset reset;
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(dir / "save.txt", "data"));
  fs::create_directory(dir / "folder");
  ::mkfifo((dir / "fifo").c_str(), 0600);

  using engine::File::ReadStatus;
  EXPECT_EQ(engine::File::Read(dir / "save.txt").status, ReadStatus::Ok);
  EXPECT_EQ(engine::File::Read(dir / "save.txt").text, "data");
  EXPECT_EQ(engine::File::Read(dir / "nope").status, ReadStatus::Missing);
  EXPECT_EQ(engine::File::Read(dir / "nope/deeper").status, ReadStatus::Missing);
  // Here save.txt is a file used as a folder, for which the system reports ENOTDIR rather than
  // ENOENT. Both mean that nothing is there, so both count as Missing.
  EXPECT_EQ(engine::File::Read(dir / "save.txt/deeper").status, ReadStatus::Missing);
  // The folder and the fifo do exist, so they are failures and not missing files. A plain open of
  // a fifo for reading would wait for a writer.
  EXPECT_EQ(engine::File::Read(dir / "folder").status, ReadStatus::Failed);
  EXPECT_EQ(engine::File::Read(dir / "fifo").status, ReadStatus::Failed);  // and does not block
  EXPECT_FALSE(engine::File::ReadAllText(dir / "nope").has_value());

  // The hook returns the errno value the read should fail with, and 0 lets the read go ahead.
  engine::File::SetReadFaultForTests([](const std::string&) { return EIO; });
  engine::File::ReadResult failed = engine::File::Read(dir / "save.txt");
  EXPECT_EQ(failed.status, ReadStatus::Failed);
  EXPECT_EQ(failed.error, std::strerror(EIO));
  EXPECT_TRUE(failed.text.empty());
}

TEST(File, FailedReadsAreTriedAgain) {
  testing_support::TempDir dir;
  HookReset reset;
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(dir / "save.txt", "data"));
  struct Case {
    int failures;
    int attempts;
    engine::File::ReadStatus expected;
  };
  using engine::File::ReadStatus;
  // A read succeeds when there are more attempts than failures: two failures pass with three
  // attempts, three do not.
  for (Case c : {Case{0, 1, ReadStatus::Ok}, Case{1, 1, ReadStatus::Failed}, Case{1, 2, ReadStatus::Ok},
                 Case{2, 3, ReadStatus::Ok}, Case{3, 3, ReadStatus::Failed}}) {
    int left = c.failures;
    int calls = 0;
    engine::File::SetReadFaultForTests([&](const std::string&) {
      ++calls;
      // Fails the first c.failures calls and lets later ones through.
      return left-- > 0 ? EIO : 0;
    });
    EXPECT_EQ(engine::File::Read(dir / "save.txt", c.attempts).status, c.expected)
        << c.failures << " failures, " << c.attempts << " attempts";
    // Reading stops at the first success or when the attempts run out. With 0 failures and 1
    // attempt that is one call; with 3 and 3 it is min(4, 3), so three.
    EXPECT_EQ(calls, std::min(c.failures + 1, c.attempts));
  }
}

TEST(File, MovingAsideNeverReplacesAnEarlierCopy) {
  testing_support::TempDir dir;
  std::string path = dir / "save.txt";
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"first", path + ".corrupt"}, {"second", path + ".corrupt.1"}, {"third", path + ".corrupt.2"}};
  for (const auto& [text, aside] : expected) {
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, text));
    EXPECT_EQ(engine::File::MoveAsideCorrupt(path), aside);
    EXPECT_FALSE(engine::File::Exists(path));
  }
  // Read back only after all three moves, so a later move that overwrote an earlier copy would
  // show here.
  for (const auto& [text, aside] : expected) EXPECT_EQ(engine::File::ReadAllText(aside), text);

  // Capturing starts after the successful moves, so the single error belongs to the missing file.
  testing_support::LogCapture log;
  EXPECT_FALSE(engine::File::MoveAsideCorrupt(dir / "nope").has_value());
  EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
