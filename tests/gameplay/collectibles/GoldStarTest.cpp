// Gold stars and the trail of taken stars, on a runner that really runs through them.
#include "CollectiblesFixture.h"
#include "engine/Collider2D.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/music/BeatDetector.h"
#include "gameplay/objects/GoldStar.h"
#include "gameplay/progress/LevelsController.h"

namespace collectibles_test {
namespace {

// Runs the runner through three gold stars and checks the stars themselves, the run's record of
// them and the trail of taken stars behind the runner. A test places its stars, calls Load so that
// the run ranks them, and then either runs or raises events by hand. Collected carries a star's
// position and is heard both by the trail and by the handler that PlaceStars adds. A star is in
// one of three states here: takeable, hidden, or a placeholder for one stored earlier.
class GoldStarTest : public CollectiblesTest {
 protected:
  std::vector<GoldStar*> stars;  // by x: 20, 30, 40
  std::vector<engine::Vector3> collected;
  engine::Subscription sub;

  void PlaceStars() {
    // Made out of x order: the run ranks them by x.
    for (float x : {40.0f, 20.0f, 30.0f}) {
      engine::GameObject* g = Place("Prefabs/GoldStar", {x, kRunnerY, 0});
      ASSERT_TRUE(g);
      stars.push_back(g->GetComponent<GoldStar>());
    }
    // Sorted by x so that stars[i] lines up with _index i and with slot i of CollectedStars; the
    // tests rely on this when they pair the two.
    std::sort(stars.begin(), stars.end(), [](GoldStar* a, GoldStar* b) {
      return a->transform()->position().x < b->transform()->position().x;
    });
    sub = GoldStar::Collected.Add([this](engine::Vector3 p) { collected.push_back(p); });
  }
  void TearDown() override {
    // The handler captures this fixture and the event outlives it, so the handler has to go before
    // the fixture does. The base TearDown is overridden here and must be called explicitly.
    GoldStar::Collected.Remove(sub);
    CollectiblesTest::TearDown();
  }
  FlyingStarsController* Trail() const { return LevelManager::_starsContainer.Get(); }
  static bool Takeable(GoldStar* s) {
    return s->_isActive && s->_collider->enabled() && s->_meshRendererStars->enabled() &&
           s->_starSprite->spriteName() == "GoldenStar";
  }
  // Fits both a star that was taken and any star in hard mode. A placeholder differs by keeping
  // its star renderer on.
  static bool Hidden(GoldStar* s) {
    return !s->_isActive && !s->_collider->enabled() && !s->_meshRendererStars->enabled() &&
           !s->_meshRendererBackground->enabled();
  }
};

TEST_F(GoldStarTest, TheRunnerTakesEachStarIntoTheRecordAndTheTrail) {
  PlaceStars();
  Load();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(stars[i]->_index, i);
  RunTo(45);
  EXPECT_EQ(Record().CollectedStars, (std::vector<bool>{true, true, true}));
  ASSERT_EQ(collected.size(), 3u);
  EXPECT_NEAR(collected[0].x, 20, 1e-3);
  EXPECT_NEAR(collected[2].x, 40, 1e-3);
  for (GoldStar* s : stars) EXPECT_TRUE(Hidden(s));

  FlyingStarsController* trail = Trail();
  ASSERT_TRUE(trail);
  ASSERT_EQ(trail->Stars.size(), 3u);
  app.Step(40);  // the appear flights are over
  for (size_t i = 0; i < 3; ++i) {
    FlyingStar* f = trail->Stars[i].Get();
    ASSERT_TRUE(f);
    // Stars fill the holders in the order they were taken: the first one sits in holder 0.
    EXPECT_EQ(f->transform()->parent(), trail->_containers[i].Get()) << i;
    EXPECT_EQ(f->gameObject()->layer(), trail->gameObject()->layer());
    // Each star gets its own depth, -0.94, -0.93 and -0.92, so no two lie in the same plane.
    EXPECT_NEAR(f->transform()->localPosition().z, (i + 1) * 0.01f - 0.95f, 1e-4) << i;
    EXPECT_NEAR(f->_sprite->scale().x, 0.3f, 1e-4);
    // The holders stand half a unit apart behind the runner, at -0.75, -1.25 and -1.75.
    EXPECT_NEAR(trail->_containers[i]->localPosition().x, -0.5f * i - 0.75f, 1e-4);
  }
  EXPECT_NEAR(trail->transform()->position().x, RunnerX(), 1e-3) << "the trail keeps up with the runner";
}

TEST_F(GoldStarTest, ACheckpointRestartGivesBackOnlyTheStarsAheadOfTheRunner) {
  PlaceStars();
  Load();
  RunTo(45);
  // The star at 30 sits exactly at the checkpoint: it stays counted.
  RestartFromCheckpointAt(30);
  // Slot 2 is the star at 40, the only one ahead of the checkpoint.
  EXPECT_EQ(Record().CollectedStars, (std::vector<bool>{true, true, false}));
  // Being shown again and being counted are separate: the stars at 20 and 30 are back on the track
  // while their slots stay true.
  for (GoldStar* s : stars) EXPECT_TRUE(Takeable(s)) << "every star is shown again";
  ASSERT_TRUE(Trail());
  EXPECT_EQ(Trail()->Stars.size(), 2u) << "the star given back leaves the trail";

  RunTo(45);
  EXPECT_EQ(Record().CollectedStars, (std::vector<bool>{true, true, true})) << "and can be taken again";
  EXPECT_EQ(Trail()->Stars.size(), 3u);

  FullRestart();
  EXPECT_EQ(Record().CollectedStars, (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(Trail()->Stars.empty());
}

TEST_F(GoldStarTest, StarsStoredInAnEarlierRunArePlaceholdersThatCannotBeTaken) {
  // Level 1 is the level that Load initialises, and the result is stored before Load so that the
  // stars find it.
  LevelsController::SetStars(1, {true, false, true});
  PlaceStars();
  Load();
  auto placeholder = [](GoldStar* s) {
    return !s->_isActive && !s->_collider->enabled() && s->_meshRendererStars->enabled() &&
           s->_starSprite->spriteName() == "GoldenStarPlaceholder";
  };
  EXPECT_TRUE(placeholder(stars[0]));
  EXPECT_TRUE(Takeable(stars[1]));
  EXPECT_TRUE(placeholder(stars[2]));
  const engine::Vector3 before = stars[0]->transform()->position();
  // A beat of 1 lifts an ordinary star by half a unit, which shows that the beat did arrive while
  // the placeholder stayed put.
  BeatDetector::OnBeat.Raise(1.0f);
  EXPECT_EQ(stars[0]->transform()->position().y, before.y) << "a placeholder does not bob";
  EXPECT_NEAR(stars[1]->transform()->position().y, kRunnerY + 0.5f, 1e-4);

  RunTo(45);
  // The record covers this run only: stars stored earlier read false in it.
  EXPECT_EQ(Record().CollectedStars, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(collected.size(), 1u);
  EXPECT_TRUE(placeholder(stars[0]) && placeholder(stars[2]));
}

TEST_F(GoldStarTest, TheTrailHoldsNoMoreStarsThanHoldersButTheHudStillHears) {
  Load();
  FlyingStarsController* trail = Trail();
  ASSERT_TRUE(trail);
  ASSERT_EQ(trail->_containers.size(), 3u);
  // Raised by hand, with no star objects behind it: three fill the holders and the other two add
  // nothing.
  for (int i = 0; i < 5; ++i) GoldStar::Collected.Raise({10, 5, 0});
  EXPECT_EQ(trail->Stars.size(), 3u);
  // Nothing was recorded as taken, so a restart empties the trail.
  RestartFromCheckpointAt(8);
  EXPECT_TRUE(trail->Stars.empty());
  // All three flying stars that the fixture's pool configuration provides are parked again, so
  // none was lost on the way.
  EXPECT_EQ(Tarnwick::UI::Recycler::Instance().ParkedCount(typeid(FlyingStar)), 3u);
}

TEST_F(GoldStarTest, TheTrailSamplesTheRunnerEverySixthFrame) {
  Load();
  FlyingStarsController* trail = Trail();
  ASSERT_TRUE(trail);
  // Load has already stepped some frames, so the counter is zeroed to make the sixth step from
  // here the sampling one.
  trail->_framesSkipped = 0;
  player->transform()->SetPosition({10, 7, 0});
  app.Step(5);
  EXPECT_EQ(trail->Positions[0], engine::Vector3{}) << "no sample before the sixth frame";
  app.Step();
  EXPECT_NEAR(trail->Positions[0].y, 7 + trail->_pivotOffset.y, 1e-4);
  EXPECT_EQ(trail->Positions.size(), 4u);
}

TEST_F(GoldStarTest, InHardModeEveryStarIsHiddenAndInert) {
  GamePlusController::SetIsActive(true);
  PlaceStars();
  Load();
  for (GoldStar* s : stars) EXPECT_TRUE(Hidden(s));
  RunTo(45);
  EXPECT_EQ(Record().CollectedStars, (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(collected.empty());
  // The flag outlives the test and the fixture's TearDown does not reset it; left on, it would
  // hide the stars of later tests.
  GamePlusController::SetIsActive(false);
}

}  // namespace
}  // namespace collectibles_test
