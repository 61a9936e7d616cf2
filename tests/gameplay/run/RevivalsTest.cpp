// Revival counting and lives accounting behind the death routing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "RunFixture.h"
#include "core/RemoteData.h"
#include "gameplay/run/RevivalsController.h"
#include "meta/characters/CharacterLives.h"
#include "meta/characters/CharactersManager.h"
#include "meta/shop/Subscription.h"
#include "platform/social/ScreenshotManager.h"
#include "support/CharacterCatalogue.h"

namespace run_test {
namespace {

// Answers one key, and only while a test has set a value. An empty answer leaves the default limit
// in force. FetchNow does nothing, so a test that changes the value raises Updated itself.
class FakeRemote : public RemoteSettingsService {
 public:
  std::optional<int32_t> revivals;
  std::optional<int32_t> GetInt(const std::string& key) const override {
    return key == "MaxNumberRevivals" ? revivals : std::nullopt;
  }
  void FetchNow() override {}
};

class RevivalsTest : public RunTest {
 protected:
  std::shared_ptr<FakeRemote> remote = std::make_shared<FakeRemote>();
  int resets = 0, removes = 0, adds = 0;
  engine::Subscription resetSub, removeSub, addSub;

  void SetUp() override {
    RunTest::SetUp();
    // The fake has to be in place before RemoteData is initialized, and both come before the
    // controller that takes its limit from there.
    RemoteData::SetService(remote);
    RemoteData::Initialize();
    RevivalsController::Initialize();
    resetSub = RevivalsController::LivesReset.Add([this](CharacterLives*) { ++resets; });
    removeSub = RevivalsController::LiveRemove.Add([this] { ++removes; });
    addSub = RevivalsController::LivesAdd.Add([this] { ++adds; });
  }
  void TearDown() override {
    testing_support::CharacterCatalogue::Uninstall();
    // The handlers capture this fixture while the controller's events are static and outlive it,
    // so each one is removed before the fixture goes away.
    RevivalsController::LivesReset.Remove(resetSub);
    RevivalsController::LiveRemove.Remove(removeSub);
    RevivalsController::LivesAdd.Remove(addSub);
  }
  // Gives a character these lives in the catalogue and loads the characters afresh.
  CharacterLives& Lives(CharacterType t, int permanent, int stock) {
    // The current character is read first and set again after the change, so giving lives to
    // another character does not change who is played.
    const CharacterType current = CharactersManager::Current();
    catalogue.SetLives(t, permanent, stock);
    CharactersManager::SetCurrent(current);
    return CharacterLives::Of(t);
  }
  testing_support::CharacterCatalogue catalogue;
};

// No level has been loaded, so there is no life to spend, and RemoveLive must return without
// raising its event.
TEST_F(RevivalsTest, BeforeAnyLevelNoLifeCanBeUsed) {
  EXPECT_FALSE(RevivalsController::CanUseLives());
  RevivalsController::RemoveLive();
  EXPECT_EQ(removes, 0);
  EXPECT_TRUE(RevivalsController::CanRevival());  // the counter alone allows it
}

// The count starts at 1 and a revival is allowed while it is below the limit of 5. The questions
// at counts 1 to 4 pass, and those at 5 and 6 fail.
TEST_F(RevivalsTest, TheDefaultLimitAllowsFourPaidRevivals) {
  // Without any lives the counter alone decides the answer.
  Lives(CharactersManager::Current(), 0, 0);
  Load();
  std::vector<bool> allowed;
  for (int i = 0; i < 6; ++i) {
    allowed.push_back(RevivalsController::CanRevival());
    RevivalsController::IncrementRevivals();
  }
  EXPECT_EQ(allowed, (std::vector<bool>{true, true, true, true, false, false}));
  // The debug switch overrides a used-up counter. It is static, so it is turned off again for the
  // tests that follow.
  RevivalsController::IsDebugMod = true;
  EXPECT_TRUE(RevivalsController::CanRevival());
  RevivalsController::IsDebugMod = false;
  // A checkpoint restart keeps the count; a full restart resets it.
  StoreCheckpointAt(20);
  LevelManager::RestartLevel(true);
  EXPECT_FALSE(RevivalsController::CanRevival());
  LevelManager::RestartLevel(false);
  EXPECT_EQ(RevivalsController::CurrentRevivalCount(), 1);
}

// Spending a permanent life raises UsedLives. With 2 lives it goes 1, 2, and then none can be used
// until a full restart sets it back to 0.
TEST_F(RevivalsTest, PermanentLivesAreSpentOncePerRun) {
  Lives(CharactersManager::Current(), 2, 0);
  Load();
  ASSERT_TRUE(RevivalsController::CanUseLives());
  RevivalsController::RemoveLive();
  EXPECT_EQ(RevivalsController::UsedLives(), 1);
  RevivalsController::RemoveLive();
  EXPECT_EQ(RevivalsController::UsedLives(), 2);
  EXPECT_FALSE(RevivalsController::CanUseLives());
  EXPECT_EQ(removes, 2);
  // With the counter at its limit, no life and no debug switch, no revival is offered.
  for (int i = 0; i < 4; ++i) RevivalsController::IncrementRevivals();
  EXPECT_FALSE(RevivalsController::CanRevival());
  LevelManager::RestartLevel(false);
  EXPECT_EQ(RevivalsController::UsedLives(), 0);
}

// With 1 permanent life and a stock of 2, the first two removals take the stock from 2 to 0 and
// leave UsedLives at 0. The third removal finds no stock and counts as the permanent life.
TEST_F(RevivalsTest, TheStockIsSpentBeforeThePermanentLives) {
  CharacterLives& lives = Lives(CharactersManager::Current(), 1, 2);
  Load();
  RevivalsController::RemoveLive();
  EXPECT_EQ(lives.CurrentConsumableLives(), 1);
  EXPECT_EQ(RevivalsController::UsedLives(), 0);
  RevivalsController::RemoveLive();
  RevivalsController::RemoveLive();
  EXPECT_EQ(lives.CurrentConsumableLives(), 0);
  EXPECT_EQ(RevivalsController::UsedLives(), 1);
  EXPECT_FALSE(RevivalsController::CanUseLives());
}

TEST_F(RevivalsTest, AFullRestartWithASubscriptionResetsLivesTwice) {
  CharacterLives& lives = Lives(CharactersManager::Current(), 0, 3);
  Load();
  // One life is taken from the stock, 3 to 2, so that the refill to 3 can be seen.
  lives.RemoveLive();
  Subscription::Enabled = true;
  // Loading and setting up may already have raised resets, so counting starts here.
  resets = 0;
  LevelManager::RestartLevel(false);
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(lives.CurrentConsumableLives(), 3);
  resets = 0;
  StoreCheckpointAt(20);
  LevelManager::RestartLevel(true);
  EXPECT_EQ(resets, 0);
}

// Each turn starts with a fresh stock of 3 and spends one, which comes from the stock and not the
// permanent life. Closing then leaves 2, or 3 with a subscription.
TEST_F(RevivalsTest, LeavingTheLevelRefillsTheStockOnlyWithASubscription) {
  for (bool subscribed : {false, true}) {
    CharacterLives& lives = Lives(CharactersManager::Current(), 1, 3);
    Load();
    RevivalsController::RemoveLive();
    Subscription::Enabled = subscribed;
    LevelManager::CloseGame();
    EXPECT_EQ(lives.CurrentConsumableLives(), subscribed ? 3 : 2) << "subscribed " << subscribed;
  }
  Subscription::Enabled = false;
}

TEST_F(RevivalsTest, ChangingTheCharacterMovesTheSubscriptions) {
  Lives(CharacterType::MusicBoy, 1, 0);
  CharacterLives& second = Lives(CharacterType::RedCap, 1, 0);
  // This is looked up after both Lives calls, because each of them loads the characters afresh.
  CharacterLives& first = CharacterLives::Of(CharacterType::MusicBoy);
  CharactersManager::SetCurrent(CharacterType::MusicBoy);
  Load();
  RevivalsController::RemoveLive();
  ASSERT_EQ(RevivalsController::UsedLives(), 1);
  CharactersManager::SetCurrent(CharacterType::RedCap);
  // Used lives belong to the character being played, so the change starts the new one at 0.
  EXPECT_EQ(RevivalsController::UsedLives(), 0);
  resets = 0;
  first.RestoreAllLives();
  EXPECT_EQ(resets, 0);  // the old character no longer reaches the controller
  second.RestoreAllLives();
  EXPECT_EQ(resets, 1);
  first.Added.Raise();
  second.Added.Raise();
  // Both characters raise Added, and only the current one may be passed on.
  EXPECT_EQ(adds, 1);
}

TEST_F(RevivalsTest, ADeathThatCanSpendALifeMakesNoScreenshot) {
  Lives(CharactersManager::Current(), 1, 0);
  Load();
  // The checkpoint is needed for the restart below. Without one it would turn into a full restart,
  // which gives the spent life back, and the second death would again make no screenshot.
  StoreCheckpointAt(10);
  LevelManager::StartGame();
  const int made = ScreenshotManager::MadeCount();
  Die(30);
  EXPECT_EQ(ScreenshotManager::MadeCount(), made);
  RevivalsController::RemoveLive();
  LevelManager::RestartLevel(true);
  LevelManager::StartGame();
  Die(30);
  EXPECT_EQ(ScreenshotManager::MadeCount(), made + 1);
  EXPECT_NE(::TemporarySaver::Instance().Screenshot, nullptr);
}

// The count of 2 is below the default limit, so a revival is allowed. Once the limit is 2 as well
// it is refused, since the count has to be below the limit.
TEST_F(RevivalsTest, ARemoteUpdateChangesTheLimitForTheNextQuestion) {
  Lives(CharactersManager::Current(), 0, 0);
  Load();
  RevivalsController::IncrementRevivals();  // count 2
  ASSERT_TRUE(RevivalsController::CanRevival());
  remote->revivals = 2;
  remote->Updated.Raise();
  EXPECT_FALSE(RevivalsController::CanRevival());
}

}  // namespace
}  // namespace run_test
