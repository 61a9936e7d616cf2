// The saved tutorial flags and the tutorial layer.
#include <gtest/gtest.h>

#include "core/PrefsSerializer.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/run/Tutorial.h"
#include "support/TestSupport.h"

namespace {

// Runs Tutorial's static flag and layer functions against a fresh headless app in each test. The
// flag tests cross the saved preferences both ways: values stored first and then read by a getter,
// and values given to a setter and then read back from the store. The layer test moves a small
// object tree to the tutorial layer and back.
class TutorialTest : public ::testing::Test {
 protected:
  testing_support::HeadlessApp app{""};
};

TEST_F(TutorialTest, FlagsReadFalseWhenNothingIsStored) {
  EXPECT_FALSE(Tutorial::IsOver());
  EXPECT_FALSE(Tutorial::IsUpgradeOver());
  EXPECT_FALSE(Tutorial::IsHardModeOver());
  EXPECT_FALSE(Tutorial::IsLeaderboardShown());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Tutorial"));
}

TEST_F(TutorialTest, StoredFlagsAreReadOnFirstUse) {
  // What an earlier process left behind.
  PrefsSerializer::Save("Tutorial", true);
  // UpgradeTutorial is left unstored, so a getter that read another flag's key would show up
  // below.
  PrefsSerializer::Save("LeaderboardShown", true);
  EXPECT_TRUE(Tutorial::IsOver());
  EXPECT_FALSE(Tutorial::IsUpgradeOver());
  EXPECT_TRUE(Tutorial::IsLeaderboardShown());
}

TEST_F(TutorialTest, EverySetterSavesItsOwnKeyEvenWhenUnchanged) {
  struct Case {
    const char* key;
    void (*set)(bool);
    bool (*get)();
  };
  const Case cases[] = {
      {"Tutorial", &Tutorial::SetIsOver, &Tutorial::IsOver},
      {"UpgradeTutorial", &Tutorial::SetIsUpgradeOver, &Tutorial::IsUpgradeOver},
      {"HardModeTutorial", &Tutorial::SetIsHardModeOver, &Tutorial::IsHardModeOver},
      {"LeaderboardShown", &Tutorial::SetIsLeaderboardShown, &Tutorial::IsLeaderboardShown},
  };
  for (const Case& c : cases) {
    c.set(false);  // unchanged, still written
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(c.key)) << c.key;
    // The default passed to Load is the opposite of the value just saved, so a key that was not
    // written fails here.
    EXPECT_FALSE(PrefsSerializer::Load(c.key, true)) << c.key;
    c.set(true);
    EXPECT_TRUE(c.get()) << c.key;
    EXPECT_TRUE(PrefsSerializer::Load(c.key, false)) << c.key;
  }
}

TEST_F(TutorialTest, LayersMoveWholeSubtreesAndComeBackToTheOneRememberedLayer) {
  auto* root = engine::GameObject::Create("Button");
  root->SetLayer(5);
  auto* hidden = engine::GameObject::Create("Hidden", root->transform());
  hidden->SetLayer(7);
  // An inactive object with a child under it: a walk that skipped inactive objects would leave 7
  // and 8 in place.
  hidden->SetActive(false);
  auto* deep = engine::GameObject::Create("Deep", hidden->transform());
  deep->SetLayer(8);

  Tutorial::AssignLayer(root);
  EXPECT_EQ(root->layer(), LayerHelper::Tutorial);
  EXPECT_EQ(hidden->layer(), LayerHelper::Tutorial);
  EXPECT_EQ(deep->layer(), LayerHelper::Tutorial);

  // The 7 and 8 are not restored; the whole subtree takes the root's 5.
  Tutorial::ReleaseLayer(root);
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(hidden->layer(), 5);
  EXPECT_EQ(deep->layer(), 5);
}

TEST_F(TutorialTest, HideHandWithoutAHandDoesNothing) {
  testing_support::LogCapture logs;
  Tutorial::HideHand();
  EXPECT_EQ(logs.Errors(), 0);
}

}  // namespace
