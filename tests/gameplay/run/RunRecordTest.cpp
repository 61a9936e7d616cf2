// The run record, session counts and checkpoints.
#include <gtest/gtest.h>

#include <vector>

#include "RunFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SimpleSprite.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/run/Checkpoint.h"
#include "gameplay/run/CheckpointRestartButton.h"
#include "gameplay/run/LevelSessionData.h"
#include "gameplay/run/TemporarySaver.h"

namespace run_test {
namespace {

// Setting 3 twice is announced twice, so listeners cannot take a call to mean that the amount
// changed. A negative amount becomes 0, and five billion, too big for 32 bits, is held at
// 2147483647 and does not wrap.
TEST(TemporarySaverRecord, CoinsAreClampedAndAlwaysAnnounced) {
  auto& record = TemporarySaver::Instance();
  std::vector<int> seen;
  auto sub = TemporarySaver::CoinsChanged.Add([&](int c) { seen.push_back(c); });
  record.SetCoins(-5);
  record.SetCoins(3);
  record.SetCoins(3);
  record.SetCoins(5'000'000'000LL);
  EXPECT_EQ(seen, (std::vector<int>{0, 3, 3, 2147483647}));
  // The handler writes to a local vector through a reference, so it must be removed before the
  // test returns.
  TemporarySaver::CoinsChanged.Remove(sub);
}

// Two increases take level 2 from 1 to 3. ResetData clears the checkpoint and the stars but leaves
// that 3 alone, and only ResetAttempts brings it back to 1.
TEST(TemporarySaverRecord, AttemptsStartAtOneWithoutALevelMapAndSurviveAReset) {
  auto& record = TemporarySaver::Instance();
  EXPECT_EQ(record.GetAttempts(1), 1);
  EXPECT_EQ(record.GetAttempts(10), 1);
  record.IncreaseAttempt(2);
  record.IncreaseAttempt(2);
  record.CheckpointPosition = {4, 5, 0};
  record.ResetData();
  EXPECT_EQ(record.GetAttempts(2), 3);
  EXPECT_FALSE(record.HasCheckpoint());
  EXPECT_EQ(record.CollectedStars, (std::vector<bool>{false, false, false}));
  record.ResetAttempts(2);
  EXPECT_EQ(record.GetAttempts(2), 1);
}

// Levels are numbered from 1 and the list holds ten, so 0 and 11 lie just outside either end. The
// read and the increase log one message each, and the list must not grow.
TEST(TemporarySaverRecord, ALevelOutsideTheListIsLoggedNotTouched) {
  testing_support::LogCapture logs;
  auto& record = TemporarySaver::Instance();
  // A level outside the list reads as 0, which differs from the 1 of a level not yet retried.
  EXPECT_EQ(record.GetAttempts(0), 0);
  record.IncreaseAttempt(11);
  EXPECT_EQ(logs.Count("No attempt counter"), 2);
  EXPECT_EQ(record.Attempts.size(), 10u);
}

TEST(TemporarySaverRecord, OnlyTheZeroVectorMeansNoCheckpoint) {
  auto& record = TemporarySaver::Instance();
  // The sum is exactly 0, so this is the zero vector. The next position also has x 0 but counts as
  // a checkpoint, because y alone is enough.
  record.CheckpointPosition = {0, -0.2f + 0.2f, 0};
  EXPECT_FALSE(record.HasCheckpoint());
  record.CheckpointPosition = {0, 0.2f, 0};
  EXPECT_TRUE(record.HasCheckpoint());
}

TEST(LevelSessionDataText, NamesTheThreeCounts) {
  LevelSessionData d;
  d.Starts = 2;
  d.Attempts = 5;
  EXPECT_EQ(d.ToString(), "Starts: 2, attempts 5, complete False");
  d.IsCompleted = true;
  EXPECT_EQ(d.ToString(), "Starts: 2, attempts 5, complete True");
}

// The arguments are the start, the finish and the position. 99.9 shows as 99% here, where the HUD
// bar would round it to 100%. Positions outside the level are clamped, so -3 gives 0% and 130
// gives 100%.
TEST(CheckpointLabel, TruncatesTowardZero) {
  EXPECT_EQ(CheckpointRestartButton::Label(0, 100, 99.9f), "99%");
  EXPECT_EQ(CheckpointRestartButton::Label(0, 100, 50), "50%");
  EXPECT_EQ(CheckpointRestartButton::Label(0, 100, -3), "0%");
  EXPECT_EQ(CheckpointRestartButton::Label(0, 100, 130), "100%");
}

class CheckpointTest : public RunTest {
 protected:
  engine::GameObject* MakeCheckpoint(float x) {
    auto* go = engine::GameObject::Create("Checkpoint", level->transform());
    go->transform()->SetPosition({x, 1, 0});
    auto* light = engine::GameObject::Create("Light", go->transform())->AddComponent<engine::SimpleSprite>();
    go->SetActive(false);  // fields are set before the checkpoint wakes, as a template does
    auto* cp = go->AddComponent<Checkpoint>();
    cp->_light = light;
    go->SetActive(true);
    return go;
  }
  engine::Collider2D* RunnerCollider() {
    // Checkpoints react to this layer only, so a collider without it would pass through unnoticed.
    runner->SetLayer(LayerHelper::Character);
    return runner->AddComponent<engine::BoxCollider2D>();
  }
};

// The stored height is 1.2 for a checkpoint at 1. Step 2 comes from the load, and the two
// checkpoints add 3 and 4 in the order they are passed. The repeated entry adds no step.
TEST_F(CheckpointTest, PassingStoresTheLiftedPositionOnceAndReportsTutorialSteps) {
  Tutorial::SetIsOver(false);
  auto* a = MakeCheckpoint(20)->GetComponent<Checkpoint>();
  auto* b = MakeCheckpoint(40)->GetComponent<Checkpoint>();
  Load();
  auto* body = RunnerCollider();
  // Red marks a checkpoint not yet passed, and green one that has been.
  EXPECT_EQ(a->_light->color(), (engine::Color{1, 0, 0, 1}));
  a->OnTriggerEnter2D(body);
  a->OnTriggerEnter2D(body);  // passing again changes nothing
  EXPECT_EQ(a->_light->color(), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(TemporarySaver::Instance().CheckpointPosition, (engine::Vector3{20, 1.2f, 0}));
  b->OnTriggerEnter2D(body);
  EXPECT_EQ(analytics->steps, (std::vector<int>{2, 3, 4}));

  // Back to the first checkpoint: the one ahead is passed afresh, the one at x stays.
  TemporarySaver::Instance().CheckpointPosition = {20, 1.2f, 0};
  // The restart is at x 20. The checkpoint at 40 lies ahead and is cleared, while the one at 20 is
  // not ahead and stays passed.
  LevelManager::RestartLevel(true);
  EXPECT_TRUE(a->activated);
  EXPECT_FALSE(b->activated);
  EXPECT_EQ(b->_light->color(), (engine::Color{1, 0, 0, 1}));
  // Passing it again has to store its position, which shows that the restart cleared its state and
  // not just its light.
  b->OnTriggerEnter2D(body);
  EXPECT_EQ(TemporarySaver::Instance().CheckpointPosition, (engine::Vector3{40, 1.2f, 0}));
  // A full restart clears every checkpoint and numbers the steps from 3 again.
  LevelManager::RestartLevel(false);
  EXPECT_FALSE(a->activated);
  a->OnTriggerEnter2D(body);
  EXPECT_EQ(analytics->steps.back(), 3);
}

// The coin's collider keeps the layer it was created with, so touching the checkpoint neither
// marks it nor stores a position.
TEST_F(CheckpointTest, OtherLayersDoNotPass) {
  auto* cp = MakeCheckpoint(20)->GetComponent<Checkpoint>();
  Load();
  auto* other = engine::GameObject::Create("Coin")->AddComponent<engine::BoxCollider2D>();
  cp->OnTriggerEnter2D(other);
  EXPECT_FALSE(cp->activated);
  EXPECT_FALSE(TemporarySaver::Instance().HasCheckpoint());
}

// Each OnSetData has to replace the click handler of the one before. If handlers piled up, a
// single click would log "restart:1" twice.
TEST_F(CheckpointTest, ARestartButtonGivenNewDataRestartsOnceAtTheLatestPosition) {
  Load();
  auto* go = engine::GameObject::Create("Entry");
  auto* entry = go->AddComponent<CheckpointRestartButton>();
  entry->_button = go->AddComponent<Tarnwick::UI::Button>();
  entry->_text = engine::GameObject::Create("Label", go->transform())->AddComponent<Tarnwick::UI::Text>();
  // A pooled entry is reused for other checkpoints.
  entry->OnSetData(RestartData{{20, 1, 0}}, false);
  entry->OnSetData(RestartData{{40, 1, 0}}, false);
  // The label needs the loaded level, whose start at 0 and finish at 100 turn x 40 into 40%.
  EXPECT_EQ(entry->_text->Value(), "40%");
  RunRecorder rec;
  entry->_button->Click.Raise();
  EXPECT_EQ(rec.log, (std::vector<std::string>{"restart:1"}));
  EXPECT_FLOAT_EQ(runner->transform()->position().x, 40);
}

}  // namespace
}  // namespace run_test
