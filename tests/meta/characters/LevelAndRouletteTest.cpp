// Upgrade levels with their skins, and the chest roulette's one-day cool-down.
#include <gtest/gtest.h>

#include <filesystem>

#include "CharactersFixture.h"
#include "core/RecordFile.h"
#include "engine/File.h"
#include "meta/characters/CharacterDataLoader.h"

namespace characters_test {
namespace {

// The rows are walked by raising the level once per pass, so each row is checked in the state the
// previous IncreaseLevel left behind. The cost in a row is the price of leaving that level, which
// is why level 5 shows 0.
TEST_F(CharactersTest, LevelsRiseToTheCatalogueTopWithTheirPricesAndSkins) {
  Init();
  CharacterLevel& level = CharactersManager::GetCharacterData(CharacterType::Ninja).LevelManager();
  const CustomCharacter plain = Entry(CharacterType::Ninja).DefaultSkinColors;
  // Index 3 belongs to level 4, since UpgradeData counts from zero. That is the first row where
  // the skin flag turns true and the colours switch from the default ones.
  const CustomCharacter skin = Entry(CharacterType::Ninja).UpgradeData[3].SkinColors;
  struct Row {
    int level, cost;
    bool skin, max;
  };
  const Row rows[] = {{1, 100, false, false},
                      {2, 200, false, false},
                      {3, 300, false, false},
                      {4, 400, true, false},
                      {5, 0, true, true}};
  for (const Row& r : rows) {
    EXPECT_EQ(level.Current(), r.level);
    EXPECT_EQ(level.UpgradeCost(), r.cost) << r.level;
    EXPECT_EQ(level.IsSkinAvailable(), r.skin) << r.level;
    EXPECT_EQ(level.CurrentColors(), r.skin ? skin : plain) << r.level;
    EXPECT_EQ(level.IsMax(), r.max) << r.level;
    // The fifth pass calls this at level 5, the top. It must have no effect there, so the level is
    // still 5 after the loop.
    level.IncreaseLevel();
  }
  EXPECT_EQ(level.Current(), 5);
  EXPECT_EQ(Tarnwick::RecordFile::LoadOrThrow<CharacterData>(File("Ninja.bin"))->Level, 5);
}

TEST_F(CharactersTest, ALevelUpIsWrittenThenRaisedLocallyThenGlobally) {
  Init();
  CharacterManager& m = CharactersManager::GetCharacterData(CharacterType::Arab);
  std::vector<std::string> log;
  // The handler reads the file while the event is being raised. Seeing level 2 there proves the
  // save came before the event; saving afterwards would show the old level.
  auto local = m.LevelManager().Changed.Add([&] {
    log.push_back("changed, saved level " +
                  std::to_string(Tarnwick::RecordFile::LoadOrThrow<CharacterData>(File("Arab.bin"))->Level));
  });
  auto global = CharacterLevel::GlobalChanged.Add([&](CharacterType t) {
    log.push_back("global " + CharacterTypeName(t) + ", max lives " +
                  std::to_string(m.LivesManager().MaxConsumableLives()));
  });
  m.LevelManager().IncreaseLevel();
  // The vector compares order as well as content: the character's own event first, then the static
  // one.
  EXPECT_EQ(log, (std::vector<std::string>{"changed, saved level 2", "global Arab, max lives 4"}));

  // At the top: nothing raised, nothing written.
  while (!m.LevelManager().IsMax()) m.LevelManager().IncreaseLevel();
  // Climbing to the top has filled the log, so it is emptied before the call under test.
  log.clear();
  // With the file gone, a write by the next call would bring it back and be noticed.
  std::filesystem::remove(File("Arab.bin"));
  m.LevelManager().IncreaseLevel();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(engine::File::Exists(File("Arab.bin")));
  // GlobalChanged is static and its handler captures locals by reference, so it has to be removed
  // before they go out of scope.
  CharacterLevel::GlobalChanged.Remove(global);
  m.LevelManager().Changed.Remove(local);
}

class RouletteTest : public CharactersTest {
 protected:
  // The unlock kinds are set before Init(), so the managers start from the edited catalogue
  // entries. The base SetUp must run first, because the entries are changed after it.
  void SetUp() override {
    CharactersTest::SetUp();
    Entry(CharacterType::Viking)._unlockType = UnlockCharacterType::ChestAndPurchase;
    Entry(CharacterType::Bandit)._unlockType = UnlockCharacterType::VideoAd;
    Init();
  }
  CharacterRoulette& viking() {
    return CharactersManager::GetCharacterData(CharacterType::Viking).RouletteManager();
  }
};

TEST_F(RouletteTest, ANewChestCharacterMayUseItOnceThenWaitsADay) {
  EXPECT_TRUE(CharactersManager::IsRouletteAvailable(CharacterType::Viking));
  int changes = 0;
  // The subscription sits on the roulette itself while the use goes through the static
  // SetRouletteUsed, so a count of 1 shows that both reach the same object.
  auto sub = viking().Changed.Add([&] { ++changes; });
  CharactersManager::SetRouletteUsed(CharacterType::Viking);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(viking().IsAvailable());
  EXPECT_NEAR(viking().RestoreDuration(), 86400, 1e-6);
  // One second short of the day is still closed. The next Pass(1) lands exactly on 86400, which
  // already counts as restored.
  Pass(86399);
  EXPECT_FALSE(viking().IsAvailable());
  Pass(1);
  EXPECT_TRUE(viking().IsAvailable());
  viking().Changed.Remove(sub);
}

// The first use was open from the start and two whole days have gone by, which gives three uses.
// Each moves the restore time on by one day: to day 1, day 2, then day 3, half a day ahead of the
// clock at 2.5. The fourth SetUsed finds it closed and must not add another day, so half a day
// remains.
TEST_F(RouletteTest, DaysThatPassedUnusedAreSpentOnePerUse) {
  Pass(2.5 * 86400);
  std::vector<bool> available;
  for (int use = 0; use < 4; ++use) {
    available.push_back(viking().IsAvailable());
    viking().SetUsed();
  }
  EXPECT_EQ(available, (std::vector<bool>{true, true, true, false}));
  EXPECT_NEAR(viking().RestoreDuration(), 0.5 * 86400, 1e-3);
}

TEST_F(RouletteTest, ARunningCoolDownSurvivesARestartAndRaisesChangedAtItsEnd) {
  viking().SetUsed();
  // Three seconds of the cool-down are left. After the restart, two ticked seconds raise nothing
  // and the third ends it.
  Pass(86400 - 3);
  Restart();
  int changes = 0;
  auto sub = viking().Changed.Add([&] { ++changes; });
  Tick(2);
  EXPECT_EQ(changes, 0);
  Tick(1);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(viking().IsAvailable());
  viking().Changed.Remove(sub);
}

TEST_F(RouletteTest, OtherKindsNeverHaveItAndUsingItChangesNothing) {
  for (CharacterType t : {CharacterType::Bandit, CharacterType::Blonde}) {
    EXPECT_FALSE(CharactersManager::IsRouletteAvailable(t)) << CharacterTypeName(t);
    // Data is copied here, so the comparison below is with the state before the call and not with
    // the live object.
    const CharacterData before = CharactersManager::GetCharacterData(t).Data();
    std::filesystem::remove(File(CharacterTypeName(t) + ".bin"));
    CharactersManager::SetRouletteUsed(t);
    EXPECT_EQ(CharactersManager::GetCharacterData(t).Data(), before);
    EXPECT_FALSE(engine::File::Exists(File(CharacterTypeName(t) + ".bin")));
  }
}

}  // namespace
}  // namespace characters_test
