/*
 * Follows level records from their creation through progress, unlocking and stars, and back from
 * disk. Each level has its own numbered file, so the tests look at the controller's answers, the
 * file contents or the number of writes to one file. Reaching 100 in one level opens the next, and
 * a remote switch decides whether the next level also waits for a video. Calling Initialize again
 * stands for a new start of the game, since it reads the files afresh. Remote values are normally
 * set before the controller starts; one test changes them afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "ProgressFixture.h"
#include "core/Base64.h"
#include "core/Nrbf/NrbfReader.h"
#include "core/Nrbf/NrbfSerializer.h"
#include "core/RemoteData.h"
#include "engine/File.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/progress/LevelsData.h"

namespace progress_test {
namespace {

using Tarnwick::Nrbf::BinaryType;
using Tarnwick::Nrbf::PrimitiveType;

class LevelProgress : public ProgressTest {
 protected:
  // The remote switch "UnlockLevelsForAdvertising" as the service reports it.
  void InitWithRemote(std::optional<int> unlockForAdvertising) {
    remote = std::make_shared<FakeRemote>();
    // With no value given the key stays absent, so the fake reports nothing and the controller
    // falls back to its default of 1.
    if (unlockForAdvertising) remote->values["UnlockLevelsForAdvertising"] = *unlockForAdvertising;
    RemoteData::SetService(remote);
    RemoteData::Initialize();
    LevelsController::Initialize();
  }
  // Kept by the fixture so that a test can change a value after the start and announce it with
  // Updated.
  std::shared_ptr<FakeRemote> remote;
};

TEST_F(LevelProgress, FreshInstallCreatesTenRecordsWithOnlyLevelOneOpen) {
  InitWithRemote(std::nullopt);
  for (int n = 1; n <= 10; ++n) {
    EXPECT_TRUE(engine::File::Exists(Data("Levels/" + std::to_string(n) + ".bin"))) << n;
    EXPECT_EQ(LevelsController::GetCanPlay(n), n == 1) << n;
    EXPECT_EQ(LevelsController::IsUnlocked(n), n == 1) << n;
    EXPECT_EQ(LevelsController::IsVideoUnlocked(n), n == 1) << n;
    EXPECT_EQ(LevelsController::GetStars(n), (std::vector<bool>{false, false, false})) << n;
    EXPECT_EQ(LevelsController::GetProgress(n), 0) << n;
  }
  EXPECT_EQ(LevelsController::GetLastUnlockLevel(), 1);
  // 0 and 11 lie just outside levels 1 to 10 and count as not playable.
  EXPECT_FALSE(LevelsController::GetCanPlay(0));
  EXPECT_FALSE(LevelsController::GetCanPlay(11));
}

TEST_F(LevelProgress, RecordIsStoredUnderTheGameClassAndMemberNames) {
  InitWithRemote(std::nullopt);
  // 42.5 has an exact binary form, so the stored float can be compared below without a tolerance.
  LevelsController::SetProgress(3, 42.5f);
  auto bytes = Tarnwick::Base64::Decode(engine::File::ReadAllText(Data("Levels/3.bin")).value());
  ASSERT_TRUE(bytes);
  Tarnwick::Nrbf::Graph g = Tarnwick::Nrbf::NrbfReader::Read(*bytes);
  const Tarnwick::Nrbf::Object& root = g.objects[g.root];
  EXPECT_EQ(root.layout->Name, "LevelInfo");
  EXPECT_EQ(root.layout->Library, Tarnwick::Nrbf::kGameLibrary);
  const auto& m = root.layout->Members;
  ASSERT_EQ(m.size(), 5u);
  const std::pair<const char*, PrimitiveType> primitives[] = {{"Index", PrimitiveType::Int32},
                                                              {"_progress", PrimitiveType::Single},
                                                              {"_isVideoUnlocked", PrimitiveType::Boolean},
                                                              {"_isUnlocked", PrimitiveType::Boolean}};
  // The first four members are plain values; the fifth, the star list, is a class of the system
  // library and is checked separately.
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(m[i].Name, primitives[i].first);
    EXPECT_EQ(m[i].Type.Binary, BinaryType::Primitive) << m[i].Name;
    EXPECT_EQ(m[i].Type.Primitive, primitives[i].second) << m[i].Name;
  }
  EXPECT_EQ(m[4].Name, "_stars");
  EXPECT_EQ(m[4].Type.Binary, BinaryType::SystemClass);
  // Searching backwards from position 0 tests for a prefix: the text after the element type's name
  // is left out of the comparison.
  EXPECT_EQ(m[4].Type.ClassName.rfind("System.Collections.Generic.List`1[[System.Boolean,", 0), 0u);
  EXPECT_EQ(root.values[0].As<int32_t>(), 3);
  EXPECT_EQ(root.values[1].As<float>(), 42.5f);
}

TEST_F(LevelProgress, SavedStateReadsBackAfterARestart) {
  InitWithRemote(std::nullopt);
  // Finishing level 1 opens level 2, which is why level 2 is playable after the reload. The 63.5
  // of level 2 is not enough to open level 3.
  LevelsController::SetProgress(1, 100);
  LevelsController::SetProgress(2, 63.5f);
  LevelsController::UpdateStars(2, {true, false, true});
  // A direct unlock sets both flags, so level 7 is playable although levels 3 to 6 are still
  // closed.
  LevelsController::UnlockLevel(7);

  LevelsController::Initialize();  // what the next start reads
  EXPECT_EQ(LevelsController::GetProgress(1), 100);
  EXPECT_EQ(LevelsController::GetProgress(2), 63.5f);
  EXPECT_TRUE(LevelsController::GetCanPlay(2));
  EXPECT_EQ(LevelsController::GetStars(2), (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(LevelsController::GetCanPlay(7));
  EXPECT_FALSE(LevelsController::IsUnlocked(3));
  // Both stars belong to level 2: full progress in level 1 brings no star by itself.
  EXPECT_EQ(LevelsController::GetTotalStarsCount(), 2);
  // The answer is the highest unlocked number, here 7, and not the end of an unbroken row, which
  // would be 2.
  EXPECT_EQ(LevelsController::GetLastUnlockLevel(), 7);
}

TEST_F(LevelProgress, CompletingALevelOpensTheNextByTheVideoRule) {
  struct Case {
    int finished;
    std::optional<int> remote;  // nothing: the default (1)
    float progress;
    bool nextUnlocked;
    bool nextVideoUnlocked;
  };
  // The next level is unlocked in every case that reaches 100. The video flag is held back just
  // for the cases that open level 5 or 10 while the switch is 1; levels 2 to 4 open fully whatever
  // the default says.
  const Case cases[] = {
      {1, std::nullopt, 100, true, true},
      {3, 1, 100, true, true},
      {4, std::nullopt, 100, true, false},  // level 5 waits for a video
      {4, 1, 100, true, false},
      {4, 0, 100, true, true},
      {4, 2, 100, true, true},  // only exactly 1 asks for the video
      {9, 1, 100, true, false},
      {1, 1, 99.9f, false, false},
      {2, 1, 100.00001f, true, true},  // float tolerance
  };
  for (const Case& c : cases) {
    // Without this the unlocked flags of the case before would be read back and hide a missing
    // unlock.
    std::filesystem::remove_all(Data("Levels"));  // a fresh installation per case
    InitWithRemote(c.remote);
    const std::string what = "level " + std::to_string(c.finished) + " remote " +
                             (c.remote ? std::to_string(*c.remote) : "default") + " progress " +
                             std::to_string(c.progress);
    LevelsController::SetProgress(c.finished, c.progress);
    int next = c.finished + 1;
    EXPECT_EQ(LevelsController::IsUnlocked(next), c.nextUnlocked) << what;
    EXPECT_EQ(LevelsController::IsVideoUnlocked(next), c.nextVideoUnlocked) << what;
    // Playing needs both flags; an unlocked level that still waits for its video is not playable.
    EXPECT_EQ(LevelsController::GetCanPlay(next), c.nextUnlocked && c.nextVideoUnlocked) << what;
  }
}

TEST_F(LevelProgress, RemoteUpdateChangesTheVideoRuleForLaterCompletions) {
  InitWithRemote(1);
  remote->values["UnlockLevelsForAdvertising"] = 0;
  // The controller is not initialized again, so the announcement alone has to bring the new value
  // to it. Under the old value 1, level 7 would have waited for a video.
  remote->Updated();
  LevelsController::SetProgress(6, 100);
  EXPECT_TRUE(LevelsController::GetCanPlay(7));
}

TEST_F(LevelProgress, FinishingTheLastLevelUnlocksNothing) {
  InitWithRemote(0);
  testing_support::LogCapture log;
  // Level 10 has no successor, and the end of the row must be recognized before an unlock is
  // tried, since an invalid level number is logged as an error.
  LevelsController::SetProgress(10, 100);
  EXPECT_EQ(LevelsController::GetProgress(10), 100);
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(LevelProgress, ProgressOnlyGrowsAndRepeatsDoNotRewriteFiles) {
  InitWithRemote(std::nullopt);
  const std::string one = Data("Levels/1.bin"), two = Data("Levels/2.bin");
  // Creating the ten default records wrote these files too, so the counts start after that.
  writes.clear();
  LevelsController::SetProgress(1, 95);
  // 80 is below the stored 95, so it is dropped without a write.
  LevelsController::SetProgress(1, 80);
  EXPECT_EQ(LevelsController::GetProgress(1), 95);
  EXPECT_EQ(WritesTo(one), 1);

  LevelsController::SetProgress(1, 100);
  EXPECT_EQ(WritesTo(one), 2);
  EXPECT_EQ(WritesTo(two), 2) << "the next level's two flags, one write each";
  writes.clear();
  LevelsController::SetProgress(1, 100);
  EXPECT_EQ(WritesTo(one), 0) << "equal progress is not stored again";
  EXPECT_EQ(WritesTo(two), 0) << "the unlock is re-applied but the flags are already set";
}

TEST_F(LevelProgress, StarsAreMergedAndNeverCleared) {
  InitWithRemote(std::nullopt);
  LevelsController::UpdateStars(4, {false, true, false});
  // Stars are joined one by one: a star is set if either the record or the new list has it, so a
  // worse second run takes nothing away.
  LevelsController::UpdateStars(4, {true, false, false});
  EXPECT_EQ(LevelsController::GetStars(4), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(LevelsController::GetRareStarsCount(4), 2);

  writes.clear();
  LevelsController::UpdateStars(4, {false, false, false});
  EXPECT_EQ(LevelsController::GetStars(4), (std::vector<bool>{true, true, false}));
  // Unlike progress, stars are written on every update, so a caller that repeats the call pays for
  // a file write each time.
  EXPECT_EQ(WritesTo(Data("Levels/4.bin")), 1) << "saved even when nothing changed";

  LevelsController::UpdateStars(4, {false});  // a short list leaves the rest alone
  EXPECT_EQ(LevelsController::GetRareStarsCount(4), 2);

  // Changing the returned list must not reach the record, or stars could be gained without being
  // saved.
  std::vector<bool> copy = LevelsController::GetStars(4);
  copy[2] = true;
  EXPECT_EQ(LevelsController::GetRareStarsCount(4), 2) << "GetStars hands out a copy";
}

TEST_F(LevelProgress, LastUnlockedLevel) {
  InitWithRemote(std::nullopt);
  EXPECT_EQ(LevelsController::GetLastUnlockLevel(), 1);
  LevelsController::SetUnlock(2, true);
  LevelsController::SetUnlock(3, true);
  EXPECT_EQ(LevelsController::GetLastUnlockLevel(), 3);
  // Level 9 has its video flag but not the unlock, so 3 remains the highest.
  LevelsController::SetVideoUnlock(9, true);
  EXPECT_EQ(LevelsController::GetLastUnlockLevel(), 3) << "the video flag alone is no unlock";
}

TEST_F(LevelProgress, UnlockIsAnnouncedOnceForTheMilestones) {
  std::vector<int> unlocked;
  LevelInfo::Unlocked.Add([&](int n) { unlocked.push_back(n); });
  InitWithRemote(std::nullopt);
  LevelsController::SetProgress(2, 100);
  // The second completion and the direct unlock below both apply to level 3 again; its flag is
  // already set, so no second announcement follows.
  LevelsController::SetProgress(2, 100);
  LevelsController::UnlockLevel(3);
  LevelsController::UnlockLevel(8);
  EXPECT_EQ(unlocked, (std::vector<int>{3, 8}));
}

TEST_F(LevelProgress, DamagedOrMisnumberedFilesDoNotCostOtherLevels) {
  engine::File::CreateDirectories(Data("Levels"));
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(Data("Levels/3.bin"), "not a save"));
  // Level 5's file holding level 6's record, stars and all.
  LevelInfo six = LevelInfo::Default(6);
  six._stars.Set(0, true);
  six._isUnlocked = true;
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(Data("Levels/5.bin"),
                                               Tarnwick::Base64::Encode(Tarnwick::Nrbf::Serialize(six))));
  testing_support::LogCapture log;
  InitWithRemote(std::nullopt);
  EXPECT_FALSE(LevelsController::IsUnlocked(3));
  EXPECT_EQ(engine::File::ReadAllText(Data("Levels/3.bin.corrupt")), "not a save");
  EXPECT_TRUE(engine::File::Exists(Data("Levels/3.bin"))) << "a default record replaces it";

  // The content of the misnumbered file is kept but counted for level 5, because the file name
  // decides the level.
  EXPECT_TRUE(LevelsController::IsUnlocked(5));
  LevelsController::SetProgress(5, 10);
  EXPECT_FALSE(LevelsController::IsUnlocked(6)) << "level 6's own record is untouched";
  // Reading the files again shows that the progress of 10 was saved for level 5 and did not end up
  // in level 6's record.
  LevelsController::Initialize();
  EXPECT_EQ(LevelsController::GetProgress(5), 10);
  EXPECT_EQ(LevelsController::GetProgress(6), 0);
}

TEST_F(LevelProgress, NumbersOutsideTheLevelsAreLoggedNotFatal) {
  InitWithRemote(std::nullopt);
  testing_support::LogCapture log;
  EXPECT_EQ(LevelsController::GetProgress(11), 0);
  EXPECT_TRUE(LevelsController::GetStars(0).empty());
  LevelsController::SetProgress(12, 100);
  LevelsController::UnlockLevel(-1);
  // Four calls with numbers outside 1 to 10 give four errors. The getters answer with 0 or an
  // empty list and the setters do nothing.
  EXPECT_EQ(log.Count("[LevelsController]", static_cast<int>(engine::LogType::Error)), 4);
}

TEST_F(LevelProgress, LevelPricesComeFromTheLevelAsset) {
  EXPECT_EQ(LevelsData::Instance().GetLevelCost(2), 250);
  EXPECT_EQ(LevelsData::Instance().GetLevelComplexity(4), Complexity::Hard);
  testing_support::LogCapture log;
  // 0 and 5 are outside the fixture asset: each lookup costs 0 and logs one warning, not an error.
  EXPECT_EQ(LevelsData::Instance().GetLevelCost(0), 0);
  EXPECT_EQ(LevelsData::Instance().GetLevelCost(5), 0);
  EXPECT_EQ(log.Count("[LevelData]: Invalid level index", static_cast<int>(engine::LogType::Warning)), 2);

  engine::Resources::SetRoot(app.dataDir());  // no asset there
  // The loaded asset is held as an instance, so it has to be dropped before the new root has any
  // effect. The next access then yields an object with no levels.
  LevelsData::SetInstance(nullptr);
  EXPECT_EQ(LevelsData::Instance().GetLevelCost(1), 0);
  EXPECT_TRUE(LevelsData::Instance().Data.empty());
}

}  // namespace
}  // namespace progress_test
