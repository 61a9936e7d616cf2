// Beat-driven hazards: the spikes' height and the lava strip's drift, wrap and bursts.
#include "HazardsFixture.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteBase.h"
#include "gameplay/effects/EffectsRandom.h"
#include "gameplay/music/BeatDetector.h"
#include "gameplay/objects/LavaBurst.h"
#include "gameplay/objects/Spikes.h"

namespace hazards_test {
namespace {

// The expected heights follow a straight line, y = -0.6 + 0.6 * beat, so a beat of 0.25 gives
// -0.45 and a full beat brings the spikes to 0.
TEST_F(HazardsTest, SpikesFollowTheBeatOnlyWhileSeen) {
  engine::GameObject* trap = Place("Prefabs/Spikes", {0, 2, 0});
  ASSERT_TRUE(trap);
  engine::Transform* part = trap->GetComponentInChildren<Spikes>()->transform();
  engine::Camera* camera = MakeCamera(0);
  // Visibility depends on the camera, so frames must pass after it is made or moved before a beat
  // is raised.
  app.Step(2);

  struct Case {
    float beat, y;
  };
  for (Case c : {Case{0, -0.6f}, Case{0.25f, -0.45f}, Case{0.5f, -0.3f}, Case{1, 0}}) {
    BeatDetector::OnBeat.Raise(c.beat);
    EXPECT_NEAR(part->localPosition().y, c.y, 1e-5f) << "beat " << c.beat;
  }

  camera->transform()->SetPosition({300, 0, -10});
  app.Step(2);
  // The last beat seen was 1, which left the spikes at 0. A beat of 0 would pull them to -0.6, so
  // staying at 0 shows it was ignored.
  BeatDetector::OnBeat.Raise(0);
  EXPECT_FLOAT_EQ(part->localPosition().y, 0) << "out of sight it ignores the beat";
  camera->transform()->SetPosition({0, 0, -10});
  app.Step(2);
  BeatDetector::OnBeat.Raise(0);
  EXPECT_NEAR(part->localPosition().y, -0.6f, 1e-5f);
}

// A strip of bare children (no animators) at the given x, drifting 6 units a second.
LavaBurst* MakeStrip(std::vector<float> xs, engine::Transform* parent = nullptr) {
  engine::GameObject* strip = engine::GameObject::Create("Lava", parent);
  for (float x : xs)
    engine::GameObject::Create("Vent", strip->transform())->transform()->SetLocalPosition({x, 0, 0});
  // Added after the vents, so they already exist when the component starts. At 6 units a second,
  // one frame moves them by 0.1.
  auto* lava = strip->AddComponent<LavaBurst>();
  lava->MoveSpeed = 6;
  return lava;
}

// Lists world positions in child order, so a parent's offset is included and indices match the xs
// given to MakeStrip.
std::vector<float> WorldXs(LavaBurst* lava) {
  std::vector<float> xs;
  for (engine::Transform* c : lava->transform()->children()) xs.push_back(c->position().x);
  return xs;
}

TEST_F(HazardsTest, LavaChildrenDriftLeftAndWrapFromMinus18To18) {
  // One frame takes -17.95 to -18.05 and -17.94 to -18.04. Both are put at exactly 18; the
  // overshoot is not carried over, which would have given 17.95 and 17.96.
  LavaBurst* lava = MakeStrip({-17.95f, -17.94f, -17.5f, 0, 17.99f});
  app.Step();
  std::vector<float> xs = WorldXs(lava);
  ASSERT_EQ(xs.size(), 5u);
  EXPECT_FLOAT_EQ(xs[0], 18) << "past -18: back at 18";
  EXPECT_FLOAT_EQ(xs[1], 18) << "however close its neighbour";
  EXPECT_NEAR(xs[2], -17.6f, 1e-4f);
  EXPECT_NEAR(xs[3], -0.1f, 1e-4f);
  EXPECT_NEAR(xs[4], 17.89f, 1e-4f);
  app.Step(5);
  EXPECT_NEAR(WorldXs(lava)[0], 17.5f, 1e-4f);
}

TEST_F(HazardsTest, ALavaStripOnACameraLayerWrapsAroundItsOwnOrigin) {
  engine::GameObject* layer = engine::GameObject::Create("LavaLayer");
  // The strip's origin is at world x 300, so -17.95 starts at 282.05. The wrap is measured from
  // that origin and lands on 300 + 18 = 318.
  layer->transform()->SetPosition({300, -4, 0});
  LavaBurst* lava = MakeStrip({-17.95f, 10}, layer->transform());
  app.Step();
  std::vector<float> xs = WorldXs(lava);
  EXPECT_FLOAT_EQ(xs[0], 318);
  EXPECT_NEAR(xs[1], 309.9f, 1e-3f);
}

TEST_F(HazardsTest, ALoudBeatBurstsOneVentAtMostOncePerDelay) {
  // A fixed seed makes the choice of vent repeatable.
  EffectsRandom::Seed(7);
  engine::GameObject* strip = Place("Prefabs/LavaBurst", {0, 0, 0});
  ASSERT_TRUE(strip);
  LavaBurst* lava = strip->GetComponent<LavaBurst>();
  app.Step();
  ASSERT_EQ(lava->_animators.size(), strip->transform()->childCount());

  // Skips entries without an animator, which the list may hold for a bare vent.
  auto bursting = [&] {
    std::vector<engine::SpriteAnimator*> out;
    for (auto& a : lava->_animators)
      if (a && a->isPlaying()) out.push_back(a.Get());
    return out;
  };
  // The threshold is exclusive: exactly 0.5 does nothing, while 0.6 bursts one vent.
  BeatDetector::OnBeat.Raise(0.5f);
  EXPECT_TRUE(bursting().empty()) << "0.5 is not loud enough";
  BeatDetector::OnBeat.Raise(0.6f);
  std::vector<engine::SpriteAnimator*> first = bursting();
  ASSERT_EQ(first.size(), 1u);
  engine::SpriteBase* sprite = first[0]->sprite();
  EXPECT_TRUE(sprite->enabled());

  // One beat a frame, as the beat detector raises it. Quiet: the burst plays out and
  // ends on its empty frame.
  for (int frame = 0; frame < 40; ++frame) {
    app.Step();
    BeatDetector::OnBeat.Raise(0.3f);
  }
  EXPECT_FALSE(first[0]->isPlaying());
  EXPECT_EQ(sprite->spriteName(), "LavaBurstNone");

  // Loud all along: a burst when the delay has run out, then none for Delay seconds.
  std::vector<int> burstFrames;
  for (int frame = 0; frame < 60; ++frame) {
    // currentDelay goes up only when a beat spends it anew, so a rise across Raise marks a burst.
    // The step comes afterwards, to keep the countdown out of the comparison.
    const float before = lava->currentDelay;
    BeatDetector::OnBeat.Raise(0.9f);
    if (lava->currentDelay > before) burstFrames.push_back(frame);
    app.Step();
  }
  ASSERT_GE(burstFrames.size(), 2u);
  // The 40 quiet frames have already run down the delay of the earlier burst, so the first loud
  // beat works at once.
  EXPECT_EQ(burstFrames[0], 0);
  const float gap = (burstFrames[1] - burstFrames[0]) / 60.0f;
  EXPECT_GE(gap, lava->Delay - 1e-3f);
  // Beats come once a frame, so a burst can lag the end of the delay by a frame or so. Two frames
  // are allowed.
  EXPECT_LE(gap, lava->Delay + 2.0f / 60);
}

TEST_F(HazardsTest, ALoudBeatOnVentsWithoutAnimatorsStillSpendsTheDelay) {
  LavaBurst* lava = MakeStrip({0, 5});
  app.Step();
  ASSERT_EQ(lava->_animators.size(), 2u);
  // A vent without an animator keeps an empty entry, so the list stays in step with the children.
  EXPECT_FALSE(lava->_animators[0]);
  BeatDetector::OnBeat.Raise(1);
  EXPECT_FLOAT_EQ(lava->currentDelay, lava->Delay);
  lava->Burst(7);  // out of range: nothing
}

}  // namespace
}  // namespace hazards_test
