// The registry: the current character, availability and use, the ways to unlock.
#include <gtest/gtest.h>

#include <filesystem>

#include "CharactersFixture.h"
#include "core/RecordFile.h"
#include "engine/File.h"
#include "engine/tween/Tweens.h"
#include "meta/MetaHooks.h"
#include "meta/characters/CharacterDataLoader.h"
#include "meta/characters/UnlockingCharacters.h"

namespace characters_test {
namespace {

// Logs the registry's three events as text, so a test can compare content and order at once.
// Subscribe is a separate step, which lets a test leave out whatever Init raises.
class ManagerTest : public CharactersTest {
 protected:
  void Subscribe() {
    // The order of these three entries matters: TearDown removes them by position.
    subs.push_back(CharactersManager::AvailabilityChanged.Add([this](CharacterType t, bool v) {
      log.push_back("available " + CharacterTypeName(t) + (v ? " on" : " off"));
    }));
    subs.push_back(CharactersManager::UsabilityChanged.Add([this](CharacterType t, bool v) {
      log.push_back("used " + CharacterTypeName(t) + (v ? " on" : " off"));
    }));
    subs.push_back(CharactersManager::CurrentChanged.Add(
        [this](CharacterType t) { log.push_back("current " + CharacterTypeName(t)); }));
  }
  void TearDown() override {
    // The events belong to CharactersManager and outlive the fixture, while the callbacks hold its
    // address. They must be removed before the fixture goes; a test that never subscribed has
    // nothing to remove.
    if (!subs.empty()) {
      CharactersManager::AvailabilityChanged.Remove(subs[0]);
      CharactersManager::UsabilityChanged.Remove(subs[1]);
      CharactersManager::CurrentChanged.Remove(subs[2]);
    }
    CharactersTest::TearDown();
  }
  // Reads the file and not the manager, so a change that stayed in memory would be noticed. The
  // file must exist, so call it after Init.
  CharacterData Saved(CharacterType t) {
    return *Tarnwick::RecordFile::LoadOrThrow<CharacterData>(File(CharacterTypeName(t) + ".bin"));
  }
  std::vector<std::string> log;
  std::vector<engine::Subscription> subs;
};

TEST_F(ManagerTest, InitLoadsEveryCharacterOnceAndASecondInitChangesNothing) {
  int inited = 0;
  // Subscribed before Init, as the event is raised during that call.
  auto sub = CharactersManager::Inited.Add([&] { ++inited; });
  Init();
  Subscribe();
  EXPECT_EQ(inited, 1);
  EXPECT_TRUE(log.empty()) << "Init raises no CurrentChanged";
  EXPECT_EQ(CharactersManager::CharactersCount(), 26);
  std::vector<CharacterType> order;
  for (CharacterManager* m : CharactersManager::CharactersData()) order.push_back(m->Type());
  EXPECT_EQ(order.front(), CharacterType::MusicBoy);
  EXPECT_EQ(order.back(), CharacterType::RedCap);
  // The characters come in the order of their enumeration values, from MusicBoy at 0 to RedCap at
  // 25.
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));

  // The address is kept to show that a second Init leaves the same objects in place, so references
  // held elsewhere stay valid.
  CharacterLives* before = &CharacterLives::Of(CharacterType::Ninja);
  testing_support::LogCapture logs;
  CharactersManager::Init();
  EXPECT_TRUE(logs.Has("Init called a second time"));
  EXPECT_EQ(inited, 1);
  EXPECT_EQ(CharactersManager::CharactersCount(), 26);
  EXPECT_EQ(&CharacterLives::Of(CharacterType::Ninja), before) << "the managers are never replaced";
  // The callback refers to a local variable, so it must go before the test returns.
  CharactersManager::Inited.Remove(sub);
}

TEST_F(ManagerTest, TheCurrentCharacterIsWrittenAndRaisedOnlyWhenItChanges) {
  Init();
  Subscribe();
  CharactersManager::SetCurrent(CharacterType::MusicBoy);
  EXPECT_TRUE(log.empty());
  // With the file deleted, any write would bring it back, which makes an unwanted save visible.
  std::filesystem::remove(File("Common.bin"));
  CharactersManager::SetCurrent(CharacterType::MusicBoy);
  EXPECT_FALSE(engine::File::Exists(File("Common.bin"))) << "the same value writes nothing";

  CharactersManager::SetCurrent(CharacterType::Vampire);  // locked: allowed, but not playable
  EXPECT_EQ(log, (std::vector<std::string>{"current Vampire"}));
  EXPECT_EQ(Tarnwick::RecordFile::LoadOrThrow<CommonCharactersData>(File("Common.bin"))->Current,
            CharacterType::Vampire);
  // Being current and being available are separate: the locked character is current here, and
  // unlocking it changes just the second answer.
  EXPECT_FALSE(CharactersManager::IsCurrentAvailable());
  CharactersManager::SetCharacterAvailable(CharacterType::Vampire, true);
  EXPECT_TRUE(CharactersManager::IsCurrentAvailable());
}

TEST_F(ManagerTest, AvailabilityAndUseAreSavedAndRaisedOncePerChange) {
  Init();
  Subscribe();
  // Counts the event of the one manager, apart from the registry's events in the log.
  int local = 0;
  auto sub =
      CharactersManager::GetCharacterData(CharacterType::Elf).AvailabilityChanged.Add([&](bool) { ++local; });

  CharactersManager::SetCharacterAvailable(CharacterType::MusicBoy, true);  // already held
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(CharactersManager::LastUnlocked, CharacterType::MusicBoy);

  CharactersManager::SetCharacterAvailable(CharacterType::Elf, true);
  CharactersManager::SetCharacterAvailable(CharacterType::Elf, true);
  CharactersManager::SetCharacterUsed(CharacterType::Elf, true);
  CharactersManager::SetCharacterUsed(CharacterType::Elf, true);
  CharactersManager::SetCharacterAvailable(CharacterType::Elf, false);
  // Five calls on Elf leave three entries, because the two repeated ones change nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"available Elf on", "used Elf on", "available Elf off"}));
  // On and off make two. The change of use in between does not raise this event.
  EXPECT_EQ(local, 2);
  // Locking Elf again does not take back LastUnlocked, and the use flag in the file also stays
  // set.
  EXPECT_EQ(CharactersManager::LastUnlocked, CharacterType::Elf);
  EXPECT_FALSE(Saved(CharacterType::Elf).IsAvailable);
  EXPECT_TRUE(Saved(CharacterType::Elf).IsUsed);
  EXPECT_TRUE(CharactersManager::IsCharacterUsed(CharacterType::Elf));
  EXPECT_TRUE(Recorder().unlocks.empty()) << "the unlock paths send their own events";
  CharactersManager::GetCharacterData(CharacterType::Elf).AvailabilityChanged.Remove(sub);
}

TEST_F(ManagerTest, VideosUnlockAVideoCharacterAtItsCount) {
  // The catalogue is changed before Init installs it, which is the pattern for tests that need
  // other unlock rules.
  Entry(CharacterType::Geisha)._unlockType = UnlockCharacterType::VideoAd;
  Entry(CharacterType::Geisha).AdsToUnlock = 3;
  Entry(CharacterType::Skull)._unlockType = UnlockCharacterType::Vip;  // counts videos off iPhone
  Entry(CharacterType::Skull).AdsToUnlock = 2;
  Init();
  Subscribe();
  CharacterManager& geisha = CharactersManager::GetCharacterData(CharacterType::Geisha);
  // Below the count of 3 each video is saved, so progress is on disk, but the character stays
  // locked.
  for (int watched = 1; watched <= 2; ++watched) {
    geisha.SetAdsWatched(geisha.AdsWatched() + 1);
    EXPECT_EQ(Saved(CharacterType::Geisha).AdsWatched, watched);
    EXPECT_FALSE(geisha.IsAvailable());
  }
  geisha.SetAdsWatched(3);
  EXPECT_TRUE(geisha.IsAvailable());
  EXPECT_TRUE(Saved(CharacterType::Geisha).IsAvailable);

  CharacterManager& skull = CharactersManager::GetCharacterData(CharacterType::Skull);
  skull.SetAdsWatched(1);
  skull.SetAdsWatched(2);
  EXPECT_TRUE(skull.IsAvailable());
  // Reaching the count reports the unlock to analytics with its reason, which a plain
  // SetCharacterAvailable does not do.
  EXPECT_EQ(Recorder().unlocks, (std::vector<std::string>{"Geisha:ByVideo", "Skull:ByVideo"}));
  EXPECT_EQ(log, (std::vector<std::string>{"available Geisha on", "available Skull on"}));

  // A coin character does not count videos: the value is not kept.
  CharacterManager& blonde = CharactersManager::GetCharacterData(CharacterType::Blonde);
  blonde.SetAdsWatched(1);
  EXPECT_EQ(blonde.AdsWatched(), 0);
  EXPECT_EQ(Saved(CharacterType::Blonde).AdsWatched, 0);
}

TEST_F(ManagerTest, TheSubscriptionsCharactersFollowItOnIPhoneOnly) {
  Entry(CharacterType::Vampire)._unlockType = UnlockCharacterType::Vip;
  Entry(CharacterType::Skull)._unlockType = UnlockCharacterType::Vip;
  Init();
  // The stored type is still Vip. UnlockType gives VideoAd for it off iPhone, while the coin type
  // reads the same as stored.
  EXPECT_EQ(Entry(CharacterType::Vampire).UnlockType(), UnlockCharacterType::VideoAd);
  EXPECT_EQ(Entry(CharacterType::Blonde).UnlockType(), UnlockCharacterType::CanBuyCoinAndPurchase);
  CharactersManager::SetAvailabilityByType(UnlockCharacterType::Vip, true);
  EXPECT_EQ(CharactersManager::AvailableCount(), 1) << "off iPhone no character reads as Vip";

  // Switched after Init and without a reload: the type is worked out when asked for, so the same
  // catalogue now answers Vip.
  CharacterConfig::SetIPhoneForTests(true);
  EXPECT_EQ(Entry(CharacterType::Vampire).UnlockType(), UnlockCharacterType::Vip);
  CharactersManager::SetAvailabilityByType(UnlockCharacterType::Vip, true);
  EXPECT_TRUE(CharactersManager::IsCharacterAvailable(CharacterType::Vampire));
  EXPECT_TRUE(CharactersManager::IsCharacterAvailable(CharacterType::Skull));
  EXPECT_EQ(Recorder().unlocks, (std::vector<std::string>{"Vampire:BySubscription", "Skull:BySubscription"}));
  CharactersManager::SetAvailabilityByType(UnlockCharacterType::Vip, false);
  // Both Vip characters are locked again and MusicBoy, who has another type, is left.
  EXPECT_EQ(CharactersManager::AvailableCount(), 1);
  EXPECT_EQ(Recorder().unlocks.size(), 2u) << "locking again sends nothing";
}

// Adds what the announcement needs: the tweens that move the bar, and a sound hook that counts its
// calls.
class UnlockSequenceTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    engine::Tweens::Install();
    MetaHooks::Get().PlayNewCharacterSound = [this] { ++sounds; };
  }
  void TearDown() override {
    // The hook holds the fixture's address and lives in a shared object, so it is cleared before
    // the fixture goes.
    MetaHooks::Get().PlayNewCharacterSound = nullptr;
    ManagerTest::TearDown();
  }
  int sounds = 0;
};

TEST_F(UnlockSequenceTest, ALevelUnlocksItsFirstRewardOnlyAndOnlyOnce) {
  // Two characters share level 3, so the test can tell a single reward from unlocking all that
  // match.
  for (CharacterType t : {CharacterType::Stranger, CharacterType::Hero}) {
    Entry(t)._unlockType = UnlockCharacterType::LevelCompleteReward;
    Entry(t).UnlockLevel = 3;
  }
  Init();
  Subscribe();
  engine::GameObject* holder = engine::GameObject::Create("Unlocks");
  engine::GameObject* bar = engine::GameObject::Create("InfoBar");
  auto* unlocking = holder->AddComponent<UnlockingCharacters>();
  unlocking->infobar = bar;
  // Adding the component sets Instance, through which the static UnlockLevel can reach the bar.
  ASSERT_EQ(UnlockingCharacters::Instance, unlocking);

  UnlockingCharacters::UnlockLevel(2);  // no reward
  UnlockingCharacters::UnlockLevel(3);
  UnlockingCharacters::UnlockLevel(3);  // held already: nothing, and never the second entry
  EXPECT_EQ(sounds, 1);
  EXPECT_TRUE(CharactersManager::IsCharacterAvailable(CharacterType::Stranger));
  EXPECT_FALSE(CharactersManager::IsCharacterAvailable(CharacterType::Hero));
  EXPECT_EQ(CharactersManager::LastUnlocked, CharacterType::Stranger);
  EXPECT_EQ(log, (std::vector<std::string>{"available Stranger on"}));
  EXPECT_EQ(Recorder().unlocks, (std::vector<std::string>{"Stranger:ByLevelComplete"}));

  // The bar waits 2 s, then rises to y 10 over 12 s.
  app.Step(60);
  EXPECT_FLOAT_EQ(bar->transform()->localPosition().y, 0);
  // At 60 steps a second, 60 + 780 = 840 steps make 14 s, the 2 s wait plus the 12 s rise, so the
  // bar is at its end.
  app.Step(60 * 13);
  EXPECT_NEAR(bar->transform()->localPosition().y, 10, 1e-4);

  engine::Destroy(holder);
  // One step lets the destruction take effect before Instance is read.
  app.Step(1);
  EXPECT_EQ(UnlockingCharacters::Instance, nullptr);
  // Without the scene's component the unlock still happens, unannounced.
  Entry(CharacterType::Elf)._unlockType = UnlockCharacterType::LevelCompleteReward;
  // The installed catalogue is the same shared object, so a change made after Init counts for the
  // next unlock.
  Entry(CharacterType::Elf).UnlockLevel = 10;
  UnlockingCharacters::UnlockLevel(10);
  EXPECT_TRUE(CharactersManager::IsCharacterAvailable(CharacterType::Elf));
  // Still the 1 from Stranger: without the component no sound is played.
  EXPECT_EQ(sounds, 1);
}

TEST_F(UnlockSequenceTest, UnlockAllMakesEveryCharacterAvailableWithoutAnnouncing) {
  Init();
  Subscribe();
  UnlockingCharacters::UnlockAllCharacters();
  EXPECT_EQ(CharactersManager::AvailableCount(), 26);
  // 25 events for 26 characters, as MusicBoy is held from the start and does not change. FoxyHair,
  // the next in order, therefore comes first.
  EXPECT_EQ(log.size(), 25u);
  EXPECT_EQ(log.front(), "available FoxyHair on");
  EXPECT_EQ(sounds, 0);
  EXPECT_TRUE(Recorder().unlocks.empty());
}

}  // namespace
}  // namespace characters_test
