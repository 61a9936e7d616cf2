#include "engine/File.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestSupport.h"

namespace {

TEST(File, AtomicWriteReplacesWholeAndCreatesFolders) {
  testing_support::TempDir dir;
  std::string path = dir / "a/b/save.txt";
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, "first"));
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, "second"));
  EXPECT_EQ(engine::File::ReadAllText(path).value(), "second");
  // No temporary file is left beside it.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir / "a/b")) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST(File, WriteInterruptedBeforeRenameKeepsTheOldFile) {
  testing_support::TempDir dir;
  std::string path = dir / "save.txt";
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, "old contents"));
  engine::File::SetWriteInterruptForTests([](const std::string&) { return false; });
  EXPECT_FALSE(engine::File::WriteAllTextAtomic(path, "new"));
  engine::File::SetWriteInterruptForTests(nullptr);
  EXPECT_EQ(engine::File::ReadAllText(path).value(), "old contents");
}

TEST(File, MissingFileReadsAsNothing) {
  testing_support::TempDir dir;
  EXPECT_FALSE(engine::File::ReadAllText(dir / "nope").has_value());
}

}  // namespace
