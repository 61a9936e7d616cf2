// The layers' hook tables: a lower layer runs on its own with its hooks empty, and
// ConnectLayers() gives it the layers above.
#include <gtest/gtest.h>

#include "core/CoreHooks.h"
#include "core/Settings.h"
#include "engine/GameObject.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/objects/Coin.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/Tutorial.h"
#include "harness/LayerWiring.h"
#include "meta/MetaHooks.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/shop/CinemaController.h"
#include "platform/PlatformHooks.h"
#include "screens/GamePage.h"
#include "support/TestSupport.h"
#include "text/localization/LocalizedTexts.h"

namespace {

using Tarnwick::Localization::LocalizedTexts;

class LayerWiringTest : public ::testing::Test {
 protected:
  testing_support::HeadlessApp app{""};
  engine::GameObject* startButton = nullptr;
  engine::GameObject* progressBar = nullptr;

  // The game page's HUD, hidden as the characters button leaves it.
  void SetUp() override {
    startButton = engine::GameObject::Create("StartButton");
    progressBar = engine::GameObject::Create("ProgressBar");
    startButton->SetActive(false);
    progressBar->SetActive(false);
    GamePage::StartButtonObject = startButton;
    GamePage::ProgressBarObject = progressBar;
  }
};

TEST_F(LayerWiringTest, UnwiredLayersRunOnTheirOwn) {
  // Without the screens a replay's character choice is not reached: the page keeps its state.
  Tutorial::SetIsOver(true);
  LevelManager::ShowChangeCharacterPopup();
  EXPECT_FALSE(startButton->activeSelf());

  Settings::SetMusic(false);
  Settings::SetSFX(false);
  EXPECT_FALSE(Settings::Music());

  // The settings keep the language themselves; the localization module is not told.
  const engine::SystemLanguage before = LocalizedTexts::Language();
  const engine::SystemLanguage other = before == engine::SystemLanguage::German
                                           ? engine::SystemLanguage::French
                                           : engine::SystemLanguage::German;
  Settings::SetLanguage(other);
  EXPECT_EQ(Settings::Language(), other);
  EXPECT_EQ(LocalizedTexts::Language(), before);

  // With no booster held a coin is worth 1.
  EXPECT_EQ(BoostersManager::CoinsBoost(3), 3);
}

TEST_F(LayerWiringTest, WiredTheCharactersPopupAndTheRunReachTheGamePage) {
  ConnectLayers();
  ConnectLayers();  // a second start-up call changes nothing
  // No choice popup is loaded here: the replay gives the start button back.
  Tutorial::SetIsOver(true);
  LevelManager::ShowChangeCharacterPopup();
  EXPECT_TRUE(startButton->activeSelf());
  EXPECT_TRUE(progressBar->activeSelf());

  GameplayHooks::Get().ChangeCharacterPopupEnable(true);
  EXPECT_FALSE(startButton->activeSelf());
  EXPECT_FALSE(progressBar->activeSelf());
}

TEST_F(LayerWiringTest, WiredTheSettingsLanguageIsTheLocalizationModules) {
  ConnectLayers();
  int raised = 0;
  LocalizedTexts::ChangeLanguage.Add([&](engine::SystemLanguage) { ++raised; });
  const engine::SystemLanguage other = LocalizedTexts::Language() == engine::SystemLanguage::German
                                           ? engine::SystemLanguage::French
                                           : engine::SystemLanguage::German;
  ASSERT_TRUE(LocalizedTexts::ContainsLanguage(other));
  Settings::SetLanguage(other);
  EXPECT_EQ(LocalizedTexts::Language(), other);
  EXPECT_EQ(Settings::Language(), other);
  EXPECT_EQ(raised, 1);
}

TEST_F(LayerWiringTest, WiredThePlatformServicesReadTheTutorialAndTheLevelsOfThisProcess) {
  ConnectLayers();
  const PlatformHooks& platform = PlatformHooks::Get();
  Tutorial::SetIsOver(false);
  EXPECT_FALSE(platform.TutorialIsOver());
  Tutorial::SetIsOver(true);
  EXPECT_TRUE(platform.TutorialIsOver());

  EXPECT_TRUE(platform.LevelSessionReport().empty());
  LevelManager::CurrentSessionData[3] = LevelSessionData{2, 5, true};
  const auto report = platform.LevelSessionReport();
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0].first, 3);
  EXPECT_EQ(report[0].second, "Starts: 2, attempts 5, complete True");
  EXPECT_TRUE(platform.LoadScore);
}

TEST_F(LayerWiringTest, WiredTheShopFollowsTheTutorialAndReachesTheLevelMap) {
  ConnectLayers();
  // The cinema stays shut until the tutorial is over.
  Tutorial::SetIsOver(false);
  CinemaController::Init();
  EXPECT_FALSE(CinemaController::IsCanShowCinema());
  CinemaController::ResetForTests();
  Tutorial::SetIsOver(true);
  CinemaController::Init();
  EXPECT_TRUE(CinemaController::IsCanShowCinema());
  CinemaController::ResetForTests();
  EXPECT_TRUE(MetaHooks::Get().UnlockAllLevels);
  EXPECT_TRUE(MetaHooks::Get().SetUnlockLevelsAfterSubscription);
}

}  // namespace
