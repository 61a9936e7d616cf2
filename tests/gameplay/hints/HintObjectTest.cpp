// Level hints: when the runner's touch counts, what restarts bring back, the timing of
// their loops, and hard mode.
#include <vector>

#include "HintsFixture.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/hints/HintObject.h"

namespace hints_test {
namespace {

// The tests below use positions in this list to name the hint in a failure message, so hints must
// be placed in the same order.
const char* const kAllHints[] = {"Prefabs/TapHint", "Prefabs/HoldHint", "Prefabs/HoldZone"};

TEST_F(HintsTest, ATouchCountsOnlyOnceTheRunHasStarted) {
  // Each kind twice: one around the runner's start point, one further on.
  std::vector<engine::GameObject*> atStart, ahead;
  float x = 20;
  for (const char* path : kAllHints) {
    atStart.push_back(Place(path, kStartX));
    ahead.push_back(Place(path, x));
    // The hints further on stand at 20, 26 and 32, and x ends at 38. Running to x + 1 = 39
    // therefore passes all of them.
    x += 6;
  }
  Load();
  app.Step(5);
  for (size_t i = 0; i < atStart.size(); ++i) {
    EXPECT_TRUE(Shown(atStart[i])) << kAllHints[i] << ": the runner stands in it, the run has not started";
    EXPECT_TRUE(Shown(ahead[i])) << kAllHints[i];
  }
  RunTo(x + 1);
  for (size_t i = 0; i < atStart.size(); ++i) {
    EXPECT_TRUE(Shown(atStart[i])) << kAllHints[i] << ": touched only before the start";
    EXPECT_FALSE(Shown(ahead[i])) << kAllHints[i] << ": reached during the run";
    // Animating looks only at a HintObject, so it reports false for an object that carries just a
    // HoldHintObject.
    EXPECT_FALSE(Animating(ahead[i])) << kAllHints[i];
  }
}

TEST_F(HintsTest, ACheckpointRestartShowsTheHintsFromTheRunnersXOn) {
  engine::GameObject* behind = Place("Prefabs/TapHint", 20);
  engine::GameObject* atCheckpoint = Place("Prefabs/TapHint", 30);
  engine::GameObject* zoneAtCheckpoint = Place("Prefabs/HoldZone", 30);
  engine::GameObject* ahead = Place("Prefabs/HoldHint", 40);
  Load();
  RunTo(41);
  // All four must be hidden first, or the checks after the restart could not tell a restored hint
  // from one never touched.
  for (auto* h : {behind, atCheckpoint, zoneAtCheckpoint, ahead}) ASSERT_FALSE(Shown(h));

  // The restart compares each hint's x with the runner's 30: 20 is behind and stays hidden, while
  // 30 and 40 come back. Nothing is stepped, so the checks see the restart alone.
  RestartFromCheckpointAt(30);
  ASSERT_FLOAT_EQ(RunnerX(), 30);
  EXPECT_FALSE(Shown(behind)) << "the runner is placed past it";
  EXPECT_FALSE(Animating(behind));
  EXPECT_TRUE(Shown(atCheckpoint)) << "the runner is placed exactly at it";
  EXPECT_TRUE(Animating(atCheckpoint));
  EXPECT_TRUE(Shown(zoneAtCheckpoint));
  EXPECT_TRUE(Shown(ahead));
  EXPECT_TRUE(Animating(ahead));

  // The run resumes with the runner inside the hint at the checkpoint: that is no new touch.
  RunTo(41);
  EXPECT_TRUE(Shown(atCheckpoint));
  EXPECT_FALSE(Shown(ahead)) << "reached again";

  // The hint at 20 has stayed hidden since the first pass, so it shows what a full restart adds
  // over one from a checkpoint.
  LevelManager::RestartLevel(false);
  EXPECT_TRUE(Shown(behind)) << "a full restart brings every hint back";
  EXPECT_TRUE(Animating(behind));
}

TEST_F(HintsTest, HardModeHidesEveryHintThroughRestarts) {
  // Switched on before the hints are placed and loaded, so they start up in hard mode.
  GamePlusController::SetIsActive(true);
  std::vector<engine::GameObject*> hints;
  for (const char* path : kAllHints) hints.push_back(Place(path, 20));
  Load();
  for (size_t i = 0; i < hints.size(); ++i) {
    EXPECT_FALSE(Shown(hints[i])) << kAllHints[i];
    EXPECT_FALSE(Animating(hints[i])) << kAllHints[i];
  }
  LevelManager::RestartLevel(false);
  for (size_t i = 0; i < hints.size(); ++i)
    EXPECT_FALSE(Shown(hints[i])) << kAllHints[i] << " after a restart";
  // Hiding the visuals is not enough: no loop may be left running behind them.
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  // The setting is static and would carry over into the tests that follow.
  GamePlusController::SetIsActive(false);
}

// A bare hold hint with three line marks, for exact timing.
constexpr const char* kThreeLines = R"({
  "name": "Hint", "layer": "LevelObjects",
  "components": [ { "type": "BoxCollider2D", "isTrigger": true, "size": [1, 12] },
                  { "type": "HintObject", "_type": "Hold", "_container": "C",
                    "_lines": ["C/L1", "C/L2", "C/L3"] } ],
  "children": [ { "name": "C", "children": [
    { "name": "L1", "components": [ { "type": "SimpleSprite", "collection": "Sprites/Hints", "sprite": "HoldLine" } ] },
    { "name": "L2", "components": [ { "type": "SimpleSprite", "collection": "Sprites/Hints", "sprite": "HoldLine" } ] },
    { "name": "L3", "components": [ { "type": "SimpleSprite", "collection": "Sprites/Hints", "sprite": "HoldLine" } ] }
  ] } ]
})";

enum Light { Dark, Fading, Lit };

// Reads the state from the sprite's alpha. The margin of 0.001 at both ends keeps a rounding error
// in a finished fade from counting as Fading.
Light LightOf(engine::SpriteBase* s) {
  float a = s->color().a;
  return a <= 0.001f ? Dark : a >= 0.999f ? Lit : Fading;
}

TEST_F(HintsTest, AHoldHintLightsItsLinesOneAfterAnotherAndRepeats) {
  auto prefab = engine::Prefab::FromText(kThreeLines, "three-lines.json");
  ASSERT_TRUE(prefab);
  // Stands at 20, well ahead of the runner's start at 5, so no touch interferes with the timing.
  auto* hint = engine::Instantiate(*prefab, {20, kRunnerY, 0})->GetComponent<HintObject>();
  Load();
  ASSERT_EQ(hint->_lines.size(), 3u);
  for (auto& l : hint->_lines) EXPECT_EQ(LightOf(l.Get()), Dark) << "dark before the loop runs";
  // One pass is three fades of 0.1 s, one for each line.
  EXPECT_FLOAT_EQ(hint->_sequence.Duration(false), 0.3f);

  struct Moment {
    float time;  // since the loop started
    Light expected[3];
  };
  // The times fall in the middle of a fade, away from its edges. 0.35 is 0.05 into the second
  // loop, and 0.95 is 0.05 into the fourth, after three full loops of 0.3.
  const Moment moments[] = {
      {0.05f, {Fading, Dark, Dark}}, {0.15f, {Lit, Fading, Dark}},
      {0.25f, {Lit, Lit, Fading}},   {0.35f, {Fading, Dark, Dark}},  // the second loop starts dark again
      {0.45f, {Lit, Fading, Dark}},  {0.95f, {Fading, Dark, Dark}},
  };
  float now = 0;
  for (const Moment& m : moments) {
    // Update takes the time passed, not the time reached, so the previous moment is subtracted:
    // from 0.05 to 0.15 it advances 0.1. The final jump of 0.5 crosses two loop ends in one call.
    engine::Tweens::Update(m.time - now, m.time - now);
    now = m.time;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(LightOf(hint->_lines[i].Get()), m.expected[i]) << "line " << i << " at " << m.time << " s";
  }
}

TEST_F(HintsTest, ATapHintTapsTheHandBeforeTheMarksLight) {
  auto* hint = Place("Prefabs/TapHint", 20)->GetComponent<HintObject>();
  Load();
  engine::SpriteBase* hand = hint->_hand.Get();
  ASSERT_TRUE(hand);
  ASSERT_EQ(hint->_lines.size(), 3u);
  // The hand swings 0.25 above and below this height, so the checks are relative to it and hold
  // wherever the template puts the hand.
  const float rel = hint->_handRelativePosition;
  EXPECT_FLOAT_EQ(hint->_sequence.Duration(false),
                  HintObject::kHandStepsDuration + 3 * HintObject::kLineFade);
  // Both helpers read the live objects at each call, so the same check can be repeated after every
  // update.
  auto handY = [&] { return hand->transform()->localPosition().y; };
  auto marksDark = [&] {
    for (auto& l : hint->_lines)
      if (LightOf(l.Get()) != Dark) return false;
    return true;
  };

  engine::Tweens::Update(0.1f, 0.1f);  // rising
  EXPECT_GT(handY(), rel);
  EXPECT_LT(handY(), rel + 0.25f);
  EXPECT_TRUE(marksDark());
  engine::Tweens::Update(0.1f, 0.1f);  // 0.2 s: pressing, at the top
  EXPECT_EQ(hand->spriteName(), "Hand");
  EXPECT_NEAR(handY(), rel + 0.25f, 1e-4);
  EXPECT_LT(hand->scale().x, 1);
  // The hand changes to its pressed sprite and is back at full size before it moves down. The
  // marks have to stay dark until that movement is over.
  engine::Tweens::Update(0.15f, 0.15f);  // 0.35 s: pressed, going down
  EXPECT_EQ(hand->spriteName(), "Hand2");
  EXPECT_NEAR(hand->scale().x, 1, 1e-4);
  EXPECT_LT(handY(), rel + 0.25f);
  EXPECT_TRUE(marksDark());
  // At 0.49 s the hand has reached its lowest point and only the first mark has begun to light, so
  // the tap comes before the lights.
  engine::Tweens::Update(0.14f, 0.14f);  // 0.49 s: at the bottom, the first mark lighting
  EXPECT_NEAR(handY(), rel - 0.25f, 1e-4);
  EXPECT_EQ(LightOf(hint->_lines[0].Get()), Fading);
  EXPECT_EQ(LightOf(hint->_lines[1].Get()), Dark);
  // By 0.79 s the loop has started over: the hand rises from its rest height, not from the bottom,
  // and the marks lit in the first pass are dark again.
  engine::Tweens::Update(0.3f, 0.3f);  // 0.79 s: the next loop, rising from the start again
  EXPECT_GT(handY(), rel);
  EXPECT_LT(handY(), rel + 0.25f);
  EXPECT_TRUE(marksDark());
}

}  // namespace
}  // namespace hints_test
