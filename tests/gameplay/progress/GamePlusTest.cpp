/*
 * Exercises the saved hard-mode run through the static GamePlusController and compares three
 * effects of a call: the file on disk, the events raised and the analytics sent. The fixture
 * counts events from its own handlers, while the write counts come from the base fixture's file
 * hook. Tests clear these counts after their setup calls, because Init and the setters also write
 * and announce. Expected records are built as whole GamePlusData values and compared with what is
 * read back from the file.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ProgressFixture.h"
#include "core/Base64.h"
#include "core/Nrbf/NrbfReader.h"
#include "core/RecordFile.h"
#include "core/RemoteData.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "services/analytics/Analytics.h"

namespace progress_test {
namespace {

using Tarnwick::Nrbf::BinaryType;
using Tarnwick::Nrbf::PrimitiveType;

class GamePlus : public ProgressTest {
 protected:
  void SetUp() override {
    // The base class installs the write counter, so it has to run before the controller can save
    // anything.
    ProgressTest::SetUp();
    Analytics::RegisterProvider(analytics);
    GamePlusController::LevelChanged.Add([this] { ++levelEvents; });
    GamePlusController::CharacterChanged.Add([this] { ++characterEvents; });
    GamePlusController::ActivityChanged.Add([this] { ++activityEvents; });
  }
  std::string File() const { return Data("GamePlus.bin"); }
  // Reads the file again on each call, so a comparison proves what was saved and not what the
  // controller holds in memory.
  GamePlusData Stored() const { return Tarnwick::RecordFile::LoadOrThrow<GamePlusData>(File()).value(); }
  // Replaces the remote service with one that reports this limit. The value is filled in before
  // Initialize, so it is there from the first read.
  void SetRemoteRestarts(int count) {
    auto remote = std::make_shared<FakeRemote>();
    remote->values["HardModeRestartCount"] = count;
    RemoteData::SetService(remote);
    RemoteData::Initialize();
  }

  std::shared_ptr<EventLog> analytics = std::make_shared<EventLog>();
  int levelEvents = 0, characterEvents = 0, activityEvents = 0;
};

TEST_F(GamePlus, FirstStartWritesANewRunInTheStoredLayout) {
  GamePlusController::Init();
  EXPECT_EQ(Stored(), GamePlusData{});
  EXPECT_EQ(Stored().CurrentLevel, 1);

  // The file holds Base64 text around the binary record, so it is decoded before the layout can be
  // inspected.
  auto bytes = Tarnwick::Base64::Decode(engine::File::ReadAllText(File()).value());
  Tarnwick::Nrbf::Graph g = Tarnwick::Nrbf::NrbfReader::Read(*bytes);
  const auto& root = g.objects[g.root];
  EXPECT_EQ(root.layout->Name, "GamePlusData");
  const auto& m = root.layout->Members;
  ASSERT_EQ(m.size(), 5u) << "the active flag is not saved";
  const char* names[] = {"IsGameStarted", "CurrentLevel", "RestartCount", "CharacterType",
                         "HighestCompletedLevel"};
  // The order is checked as well as the names, since the members are compared by position.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(m[i].Name, names[i]);
  EXPECT_EQ(m[0].Type.Primitive, PrimitiveType::Boolean);
  EXPECT_EQ(m[1].Type.Primitive, PrimitiveType::Int32);
  // The enumeration is a class of the game's library, written in place with "value__".
  EXPECT_EQ(m[3].Type.Binary, BinaryType::Class);
  EXPECT_EQ(m[3].Type.ClassName, "CharacterType");
  EXPECT_EQ(m[3].Type.Library, Tarnwick::Nrbf::kGameLibrary);
  // The member's value is a reference: its index leads to a separate object in the graph that
  // carries the number of the enumeration.
  const auto& character = g.objects[root.values[3].index];
  EXPECT_EQ(character.layout->Members.at(0).Name, "value__");
  EXPECT_EQ(character.layout->Members.at(0).Type.Primitive, PrimitiveType::Int32);
}

TEST_F(GamePlus, ChangesAreSavedAndAnnouncedOnlyWhenTheyChangeSomething) {
  GamePlusController::Init();
  // Init has already written the new run, and that write must not count below.
  writes.clear();
  // These six calls pass the values a new run already has, so none of them may save, raise an
  // event or send analytics.
  GamePlusController::SetCurrentLevel(1);
  GamePlusController::SetIsGameStarted(false);
  GamePlusController::SetRestartCount(0);
  GamePlusController::SetCurrentCharacter(CharacterType::MusicBoy);
  GamePlusController::SetHighestCompletedLevel(0);
  GamePlusController::SetIsActive(false);
  EXPECT_EQ(WritesTo(File()), 0);
  EXPECT_EQ(levelEvents + characterEvents + activityEvents, 0);
  EXPECT_TRUE(analytics->names.empty());

  GamePlusController::SetCurrentCharacter(CharacterType::Viking);
  GamePlusController::SetIsGameStarted(true);
  GamePlusController::SetCurrentLevel(4);
  GamePlusController::SetRestartCount(2);
  GamePlusController::SetHighestCompletedLevel(3);
  // Five setters, each with a new value, give five writes: every change is saved at once and not
  // gathered.
  EXPECT_EQ(WritesTo(File()), 5);
  EXPECT_EQ(levelEvents, 1);
  EXPECT_EQ(characterEvents, 1);
  GamePlusData expected{true, 4, 2, CharacterType::Viking, 3};
  EXPECT_EQ(Stored(), expected);

  // Moving to level 4 sends nothing. The completion event comes from raising the highest completed
  // level, which is why its index is 3.
  ASSERT_EQ(analytics->names,
            (std::vector<std::string>{"game_plus_character_changed", "game_plus_level_completed"}));
  EXPECT_EQ(*analytics->params[0].Find("charactertype"), AnalyticsValue(std::string("Viking")));
  EXPECT_EQ(*analytics->params[1].Find("levelindex"), AnalyticsValue(int32_t{3}));
}

TEST_F(GamePlus, HighestCompletedPlanetIsNeverLowered) {
  // The first call raises the value from 0 to 6 and is cleared from the counts. The equal 6 and
  // the lower 2 that follow must then leave no trace.
  GamePlusController::SetHighestCompletedLevel(6);
  analytics->names.clear();
  writes.clear();
  GamePlusController::SetHighestCompletedLevel(6);
  GamePlusController::SetHighestCompletedLevel(2);
  EXPECT_EQ(GamePlusController::HighestCompletedLevel(), 6);
  EXPECT_EQ(WritesTo(File()), 0);
  EXPECT_TRUE(analytics->names.empty());
}

TEST_F(GamePlus, EnteringAndLeavingAreReportedWithThePlanet) {
  GamePlusController::SetCurrentLevel(7);
  GamePlusController::SetIsActive(true);
  // The second entry changes nothing, so three calls give two activity events and two analytics
  // events.
  GamePlusController::SetIsActive(true);
  GamePlusController::SetIsActive(false);
  EXPECT_EQ(activityEvents, 2);
  ASSERT_EQ(analytics->names, (std::vector<std::string>{"game_plus_enter", "game_plus_leaved"}));
  EXPECT_EQ(analytics->params[0].Count(), 0u);
  EXPECT_EQ(*analytics->params[1].Find("currentlevel"), AnalyticsValue(int32_t{7}));
}

TEST_F(GamePlus, RestartIsOfferedFromPlanetTwoWhileRestartsAreLeft) {
  struct Case {
    int planet, used, remoteLimit;
    bool canRestart;
  };
  // A restart needs planet 2 or higher and fewer used restarts than the remote limit: with a limit
  // of 3, 2 used still passes and 3 used does not. With a limit of 0 even an unused run on planet
  // 9 is refused.
  const Case cases[] = {
      {1, 0, 3, false},                                                       // never on planet 1
      {2, 0, 3, true},  {2, 2, 3, true}, {2, 3, 3, false}, {9, 0, 0, false},  // the default limit offers none
  };
  // The controller keeps its state between cases, so each case sets the limit, the planet and the
  // used restarts anew.
  for (const Case& c : cases) {
    SetRemoteRestarts(c.remoteLimit);
    GamePlusController::SetCurrentLevel(c.planet);
    GamePlusController::SetRestartCount(c.used);
    EXPECT_EQ(GamePlusController::CanRestart(), c.canRestart)
        << c.planet << "/" << c.used << "/" << c.remoteLimit;
  }
}

TEST_F(GamePlus, RestartSendsTheRunBackToPlanetOne) {
  GamePlusController::Init();
  writes.clear();
  GamePlusController::IsFinished = true;
  GamePlusController::Restart();
  EXPECT_EQ(WritesTo(File()), 0) << "nothing to change on a fresh run";
  EXPECT_EQ(levelEvents, 0);
  // The finished flag is cleared even when the run itself has nothing to change and no file is
  // written.
  EXPECT_FALSE(GamePlusController::IsFinished);

  GamePlusController::SetCurrentCharacter(CharacterType::Witch);
  GamePlusController::SetIsGameStarted(true);
  GamePlusController::SetCurrentLevel(8);
  GamePlusController::SetRestartCount(1);
  GamePlusController::SetHighestCompletedLevel(7);
  GamePlusController::IsFinished = true;
  writes.clear();
  // Setting level 8 raised an event of its own, which would otherwise be added to the one from
  // Restart.
  levelEvents = 0;
  GamePlusController::Restart();
  // The three writes are the started flag going to false, the level from 8 to 1 and the restart
  // count from 1 to 0.
  EXPECT_EQ(WritesTo(File()), 3);
  EXPECT_EQ(levelEvents, 1);
  EXPECT_FALSE(GamePlusController::IsFinished);
  GamePlusData expected{false, 1, 0, CharacterType::Witch, 7};
  EXPECT_EQ(Stored(), expected) << "the best planet and the character stay";
}

TEST_F(GamePlus, SavedRunIsReadOnTheNextStartOutsideTheHardMode) {
  GamePlusData saved{true, 5, 1, CharacterType::RedCap, 4};
  engine::File::CreateDirectories(Data(""));
  ASSERT_TRUE(Tarnwick::RecordFile::Save(File(), saved));
  GamePlusController::Init();
  // The active flag is not part of the record, so a start always begins outside the mode, even
  // with a run in progress.
  EXPECT_FALSE(GamePlusController::IsActive());
  EXPECT_EQ(GamePlusController::CurrentLevel(), 5);
  EXPECT_EQ(GamePlusController::CurrentCharacter(), CharacterType::RedCap);
  EXPECT_TRUE(GamePlusController::IsGameStarted());
}

TEST_F(GamePlus, ChangeBeforeInitDoesNotOverwriteTheSavedRun) {
  GamePlusData saved{true, 5, 1, CharacterType::Elf, 4};
  ASSERT_TRUE(Tarnwick::RecordFile::Save(File(), saved));
  // Init is left out on purpose. The setter has to work on the saved record; starting from
  // defaults, it would write level 1 over the saved level 5.
  GamePlusController::SetRestartCount(2);
  saved.RestartCount = 2;
  EXPECT_EQ(Stored(), saved);
}

TEST_F(GamePlus, DamagedFileIsKeptAsideAndANewRunStarts) {
  engine::File::CreateDirectories(Data(""));
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(File(), "AAEAAAD/////AQAAAAAAAAAMAgAAAA"));
  testing_support::LogCapture log;
  GamePlusController::Init();
  EXPECT_EQ(GamePlusController::CurrentLevel(), 1);
  EXPECT_TRUE(engine::File::Exists(File() + ".corrupt"));
  // The damaged text moves to the file ending in ".corrupt", and a default record takes its place
  // at once, without waiting for the first change.
  EXPECT_EQ(Stored(), GamePlusData{});
  EXPECT_EQ(log.Count("[RecordFile]", static_cast<int>(engine::LogType::Error)), 1);
}

}  // namespace
}  // namespace progress_test
