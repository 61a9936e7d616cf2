// The hard-mode run popups opened from their templates through the popup stack: where a
// finished or failed planet leaves the run of planets, the completion bonus, and the
// game-over popup's countdown and video, each result happening once.
#include <memory>
#include <string>
#include <vector>

#include "../messages/EngineModules.h"
#include "../views/ScreensFixture.h"
#include "engine/Input.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/run/ProgressBar.h"
#include "gameplay/run/TemporarySaver.h"
#include "gameplay/score/ScoreConfig.h"
#include "screens/hardmode/GamePlusLevelFinish.h"
#include "screens/hardmode/HardModeGameOverPopup.h"
#include "text/catalogue/Texts.h"
#include "ui/views/BaseMessageBox.h"

using Tarnwick::UI::BasePopup;
using Tarnwick::UI::PopupManager;

namespace {

// Runs both popups against the real GamePlusController, so the state of the run is checked there,
// while page changes, score and video requests are recorded in steps.
class HardModePopupsTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    GamePlusController::Init();
    // The controller's state is static and outlives a test, so the run, the death block and the
    // active flag are all set again here.
    GamePlusController::Restart();
    GamePlusController::IsDeathBlocked = false;
    GamePlusController::SetIsActive(true);
    auto config = std::make_shared<ScoreConfig>();
    // Set here so that the bonus shows up in steps as exactly score:5000.
    config->HardmodeCompletionScore = 5000;
    ScoreConfig::SetInstance(config);
    GamePlusLevelFinish::ResetCallsForTests();
    auto& f = GamePlusLevelFinish::Out();
    f.openMapPage = [this] { steps.push_back("map"); };
    f.closeGame = [this] { steps.push_back("closeGame"); };
    f.addScore = [this](int score) { steps.push_back("score:" + std::to_string(score)); };
    HardModeGameOverPopup::ResetCallsForTests();
    auto& g = HardModeGameOverPopup::Out();
    // Both answers are read from the fixture at the time of the call, so a test can change them
    // while the popup is open.
    g.isMobilePlatform = [this] { return mobile; };
    g.isVideoAvailable = [this] { return videoAvailable; };
    // Holds the callback back, which lets a test keep the video playing for as long as it likes
    // and then report success or failure.
    g.showVideo = [this](std::function<void(bool)> done, std::function<void()>) {
      steps.push_back("video");
      videoDone = std::move(done);
    };
    g.showNotAvailable = [this] { steps.push_back("noVideo"); };
    g.openFinish = [this] { steps.push_back("finish"); };
    g.openMapPage = [this] { steps.push_back("map"); };
    g.closeGame = [this] { steps.push_back("closeGame"); };
    RunToEnd(BasePopup::Load<GamePlusLevelFinish>());
    RunToEnd(BasePopup::Load<HardModeGameOverPopup>());
    finish = BasePopup::Get<GamePlusLevelFinish>();
    gameOver = BasePopup::Get<HardModeGameOverPopup>();
    ASSERT_NE(finish, nullptr);
    ASSERT_NE(gameOver, nullptr);
  }
  void TearDown() override {
    // Gives a popup that is still closing time to finish before CloseAll is called.
    Seconds(1);
    Tarnwick::UI::BaseMessageBox::CloseAll(nullptr);
    BasePopup::CloseAll(nullptr);
    Seconds(1);
    // The replaced calls capture this fixture and must not outlive it.
    GamePlusLevelFinish::ResetCallsForTests();
    HardModeGameOverPopup::ResetCallsForTests();
    GamePlusController::SetIsActive(false);
    GamePlusController::IsDeathBlocked = false;
    ScreensTest::TearDown();
  }

  // Reaches `planet` in a run under way, then ends it at `percent` in the finish popup.
  void EndPlanet(int planet, float percent) {
    // The run is marked as started first, so the false expected after a failed planet is a real
    // change.
    GamePlusController::SetIsGameStarted(true);
    GamePlusController::SetCurrentLevel(planet);
    TemporarySaver::Instance().LevelIndex = planet;
    ProgressBar::Progress = percent;
    PopupManager::Open<GamePlusLevelFinish>();
    Seconds(0.5f);
  }
  // Raises the button's event directly, so calling this twice stands for a second press on a popup
  // that is already left.
  void CloseFinish() {
    finish->_nextButton->Click.Raise();
    Seconds(0.5f);
  }
  void PressBack() {
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    app.Step();
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    app.Step();
  }
  int Count(const std::string& step) const {
    int n = 0;
    for (const auto& s : steps) n += s == step;
    return n;
  }

  GamePlusLevelFinish* finish = nullptr;
  HardModeGameOverPopup* gameOver = nullptr;
  std::vector<std::string> steps;
  bool mobile = false, videoAvailable = true;
  std::function<void(bool)> videoDone;
};

// The fields up to deathBlocked are the input; the rest is the state expected once the finish
// popup is open. The test also works out from head whether the won or the failed texts belong to
// the case.
struct PlanetEnd {
  const char* name;
  int planet;
  float percent;
  bool deathBlocked;
  int currentAfter, highestAfter;
  bool startedAfter, bonus;
  const char* head;
};
void PrintTo(const PlanetEnd& c, std::ostream* os) {
  *os << c.name;
}

// The fixture is not a parameterised one, so the parameter comes in through WithParamInterface,
// which adds GetParam without a second test base class.
class PlanetEnds : public HardModePopupsTest, public ::testing::WithParamInterface<PlanetEnd> {};

TEST_P(PlanetEnds, MoveTheRunOnOrBackToPlanetOne) {
  const PlanetEnd& c = GetParam();
  GamePlusController::IsDeathBlocked = c.deathBlocked;
  EndPlanet(c.planet, c.percent);
  // The run moves when the popup opens, not when it is left, so its state is checked before the
  // button is pressed and the planet once more afterwards.
  EXPECT_EQ(GamePlusController::CurrentLevel(), c.currentAfter);
  EXPECT_EQ(GamePlusController::HighestCompletedLevel(), c.highestAfter);
  EXPECT_EQ(GamePlusController::IsGameStarted(), c.startedAfter);
  EXPECT_EQ(Count("score:5000"), c.bonus ? 1 : 0);
  EXPECT_EQ(finish->_headSprite->spriteName(), c.head);
  // The std::string makes this a comparison of text rather than of pointers.
  const bool won = std::string(c.head) == GamePlusLevelFinish::kWonHead;
  EXPECT_EQ(finish->_levelText->Value(),
            won ? Texts::Messages::LevelCompletePlus(c.planet) : Texts::Messages::LevelFailedPlus(c.planet));
  EXPECT_EQ(finish->_infoText->Value(), won ? Texts::Messages::BeHarder() : Texts::Messages::LostProgress());
  EXPECT_EQ(finish->_firework->activeSelf(), won);
  // Leaving: back to the map, the level unloaded, once for two presses.
  CloseFinish();
  CloseFinish();
  EXPECT_EQ(Count("map"), 1);
  EXPECT_EQ(Count("closeGame"), 1);
  EXPECT_EQ(GamePlusController::CurrentLevel(), c.currentAfter) << "the result moved the run twice";
}

// A completed planet 3 leads to planet 4 with 3 as the highest. 98.4 rounds to 98, a failure that
// goes back to planet 1 with 0 completed. Planet 10 has no successor, so the run stays there and
// pays the bonus. With deaths blocked, a failure at 40 leaves the run started on planet 6.
INSTANTIATE_TEST_SUITE_P(
    Finish, PlanetEnds,
    ::testing::Values(PlanetEnd{"Planet3Completed", 3, 100, false, 4, 3, true, false, "GamePlus/SkullWin"},
                      // Rounded half to even, 99.5 counts as the finish.
                      PlanetEnd{"Planet3At99_5", 3, 99.5f, false, 4, 3, true, false, "GamePlus/SkullWin"},
                      PlanetEnd{"Planet3At98_4", 3, 98.4f, false, 1, 0, false, false, "GamePlus/Skull"},
                      PlanetEnd{"Planet10PaysTheBonus", 10, 100, false, 10, 10, true, true,
                                "GamePlus/SkullWin"},
                      PlanetEnd{"FailWithDeathsBlocked", 6, 40, true, 6, 0, true, false, "GamePlus/Skull"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HardModePopupsTest, TheCompletionBonusIsPaidOncePerCompletedRunOfPlanets) {
  EndPlanet(10, 100);
  CloseFinish();
  // No failed run lies between this completion and the first, so it adds neither a score nor a
  // finished event.
  EndPlanet(10, 100);
  CloseFinish();
  EXPECT_EQ(Count("score:5000"), 1);
  EXPECT_EQ(analytics->Count("game_plus_finished", ""), 1);
  // A failed run in between clears the finish: the next completion of ten pays again.
  EndPlanet(4, 10);
  CloseFinish();
  EXPECT_FALSE(GamePlusController::IsFinished);
  EndPlanet(10, 100);
  CloseFinish();
  EXPECT_EQ(Count("score:5000"), 2);
}

TEST_F(HardModePopupsTest, TheCountdownsEndLosesTheRunOnceEvenWithTheBackKeyAfter) {
  GamePlusController::SetCurrentLevel(5);
  PopupManager::Open<HardModeGameOverPopup>();
  Seconds(0.5f);
  // With the opening half second this makes 9.5 s, just short of the ten. The next second passes
  // the end at 10.5 s.
  Seconds(9.0f);
  EXPECT_EQ(Count("finish"), 0) << "ten seconds are not up yet";
  Seconds(1.0f);
  EXPECT_EQ(Count("finish"), 1);
  PressBack();
  // With mobile false this button would revive at once, so a restart count of 0 shows that the
  // popup ignores it after the countdown has ended.
  gameOver->OnVideoButton();
  EXPECT_EQ(Count("finish"), 1);
  EXPECT_EQ(GamePlusController::RestartCount(), 0) << "a lost run is not revived afterwards";
}

TEST_F(HardModePopupsTest, AWatchedVideoKeepsThePlanetAndUsesOneRestartOnce) {
  GamePlusController::SetCurrentLevel(5);
  TemporarySaver::Instance().LevelIndex = 5;
  // Only on a mobile platform does the button show a video; elsewhere it revives without one.
  mobile = true;
  PopupManager::Open<HardModeGameOverPopup>();
  Seconds(0.5f);
  gameOver->OnVideoButton();
  ASSERT_TRUE(videoDone);
  // The countdown waits while the video plays.
  Seconds(12);
  EXPECT_EQ(Count("finish"), 0);
  videoDone(true);
  // Neither a second report nor the back key after it may use another restart or leave the popup
  // twice.
  videoDone(true);
  PressBack();
  Seconds(1);
  EXPECT_EQ(GamePlusController::RestartCount(), 1);
  // The revival goes back to the map with planet 5 kept, unlike a lost run, which starts again
  // from planet 1.
  EXPECT_EQ(GamePlusController::CurrentLevel(), 5);
  EXPECT_EQ(Count("map"), 1);
  EXPECT_EQ(Count("closeGame"), 1);
  EXPECT_EQ(Count("finish"), 0);
  EXPECT_FALSE(BasePopup::IsOpen<HardModeGameOverPopup>());
  EXPECT_EQ(analytics->Count("game_plus_video_revival", ""), 1);
  EXPECT_EQ(analytics->Count("video_watched", ""), 1);
}

TEST_F(HardModePopupsTest, NoVideoOrAFailedOneLeavesTheCountdownRunning) {
  mobile = true;
  videoAvailable = false;
  PopupManager::Open<HardModeGameOverPopup>();
  Seconds(0.5f);
  gameOver->OnVideoButton();
  EXPECT_EQ(Count("noVideo"), 1);
  // With no video to show, the countdown is never stopped, so the player gains no time by pressing
  // the button.
  EXPECT_TRUE(gameOver->_radialProgressBar->IsRunning());
  videoAvailable = true;
  gameOver->OnVideoButton();
  EXPECT_FALSE(gameOver->_radialProgressBar->IsRunning());
  videoDone(false);
  // A video that fails gives the same message as one that is not available, hence the second
  // count, and the countdown goes on.
  EXPECT_EQ(Count("noVideo"), 2);
  EXPECT_TRUE(gameOver->_radialProgressBar->IsRunning());
  // Longer than a full countdown, so it runs out however much of it was left when it resumed.
  Seconds(10.5f);
  EXPECT_EQ(Count("finish"), 1);
  EXPECT_EQ(GamePlusController::RestartCount(), 0);
}

TEST_F(HardModePopupsTest, OffAPhoneTheVideoButtonRevivesAtOnce) {
  GamePlusController::SetCurrentLevel(2);
  PopupManager::Open<HardModeGameOverPopup>();
  Seconds(0.5f);
  // The fixture starts with mobile false, so this goes straight to the revival: one restart used,
  // the map opened and no video asked for.
  gameOver->OnVideoButton();
  EXPECT_EQ(Count("video"), 0);
  EXPECT_EQ(GamePlusController::RestartCount(), 1);
  EXPECT_EQ(Count("map"), 1);
}

}  // namespace
