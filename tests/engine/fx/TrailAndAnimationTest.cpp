// Trail point aging, and keyframe clips: sampling, wrap modes and events.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/fx/Animation.h"
#include "engine/fx/FxComponents.h"
#include "engine/fx/TrailRenderer.h"
#include "support/TestSupport.h"

namespace {

using namespace engine::fx;
using engine::Vector3;

class FxObjects : public ::testing::Test {
 protected:
  testing_support::HeadlessApp app;
};

// Step here takes the current time, not the time passed since the last call, so the values given
// must not go backwards. The first call lays down a point at the origin.
TEST_F(FxObjects, TrailRecordsMovesAndAgesPointsOut) {
  auto* go = engine::GameObject::Create("Trail");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.1f;
  trail->Step(0);
  go->transform()->SetPosition({0.05f, 0, 0});
  trail->Step(0.1f);
  EXPECT_EQ(trail->positionCount(), 1) << "closer than minVertexDistance adds nothing";
  // Each move of one unit is well past minVertexDistance, so four points join the first one, born
  // at 0.1, 0.2, 0.3 and 0.4 s.
  for (int i = 1; i <= 4; ++i) {
    go->transform()->SetPosition({static_cast<float>(i), 0, 0});
    trail->Step(0.1f * i);
  }
  EXPECT_EQ(trail->positionCount(), 5);
  go->transform()->SetPosition({4, 0, 0});
  // The position has not changed since the last point, so nothing is added. The points born at
  // 0.2, 0.3 and 0.4 s survive, and the oldest of them lies at x = 2.
  trail->Step(0.65f);  // points born at 0 and 0.1 are older than 0.5 s
  ASSERT_EQ(trail->positionCount(), 3);
  EXPECT_EQ(trail->points().front().position, Vector3(2, 0, 0));
  trail->emitting = false;
  trail->Step(2);
  EXPECT_EQ(trail->positionCount(), 0);

  trail->emitting = true;
  trail->Step(3);
  EXPECT_EQ(trail->positionCount(), 1);
  trail->SetEnabled(false);
  EXPECT_EQ(trail->positionCount(), 0) << "a disabled trail forgets its points";
  EXPECT_FLOAT_EQ(trail->WidthAt(0.5f), 0.1f);  // default width 0.2, tapering to 0
}

// A one-second clip with two curves: x runs from 0 to 10 on the animated object while the y scale
// of its child runs from 1 to 3. Both are straight lines, so scale is 1 + x / 5 at any moment.
std::shared_ptr<AnimationClip> Slide(WrapMode mode) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Slide";
  clip->wrapMode = mode;
  clip->curves.push_back({"", "localPosition.x", AnimationCurve({{0, 0}, {1, 10}})});
  clip->curves.push_back({"Child", "localScale.y", AnimationCurve({{0, 1}, {1, 3}})});
  return clip;
}

TEST_F(FxObjects, ClipsSampleTheirCurvesUnderEachWrapMode) {
  struct Case {
    WrapMode mode;
    float at;  // seconds played
    float x;
    bool playing;
  } cases[] = {
      {WrapMode::Once, 0.5f, 5, true},     {WrapMode::Once, 1.5f, 10, false},
      {WrapMode::Loop, 1.25f, 2.5f, true}, {WrapMode::PingPong, 1.25f, 7.5f, true},
      {WrapMode::PingPong, 2.5f, 5, true}, {WrapMode::ClampForever, 3, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " at " << c.at);
    auto* go = engine::GameObject::Create("Anim");
    auto* child = engine::GameObject::Create("Child", go->transform());
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(Slide(c.mode));
    ASSERT_TRUE(anim->Play("Slide"));
    // Here Step takes elapsed time. Quarter seconds are exact in binary, so the steps add up
    // without drift.
    for (int i = 0; i < static_cast<int>(c.at * 4 + 0.5f); ++i) anim->Step(0.25f);
    EXPECT_NEAR(go->transform()->localPosition().x, c.x, 1e-4f);
    EXPECT_NEAR(child->transform()->localScale().y, 1 + c.x / 5, 1e-4f);
    EXPECT_EQ(anim->isPlaying(), c.playing);
  }
}

// The events are handed over out of time order and must still fire in time order.
TEST_F(FxObjects, ClipEventsFireAsTheirTimesPassIncludingEveryLoop) {
  auto* go = engine::GameObject::Create("Anim");
  auto* anim = go->AddComponent<Animation>();
  auto clip = Slide(WrapMode::Loop);
  clip->SetEvents({{0.5f, "", 0, 2, ""}, {0.0f, "", 0, 1, ""}});
  anim->AddClip(clip);
  std::vector<int> fired;
  anim->EventFired.Add([&](const AnimationEvent& e) { fired.push_back(e.intParameter); });
  anim->Play("Slide");
  EXPECT_EQ(fired, (std::vector<int>{1})) << "an event at 0 fires as the clip starts";
  anim->Step(0.4f);
  anim->Step(0.2f);
  anim->Step(0.6f);  // through the loop point at 1.0
  // The clip goes from 1.2 to 3.2 s and passes the events at 1.5, 2.0, 2.5 and 3.0, which adds 2,
  // 1, 2, 1.
  anim->Step(2.0f);  // a long frame crosses two more cycles
  EXPECT_EQ(fired, (std::vector<int>{1, 2, 1, 2, 1, 2, 1}));

  // Asking for an unknown clip reports failure and leaves the current one running.
  EXPECT_FALSE(anim->Play("Missing"));
  EXPECT_TRUE(anim->IsPlaying("Slide"));
}

TEST_F(FxObjects, AnimationTemplatesReadClipsAndRejectUnknownProperties) {
  RegisterFxComponents();
  auto prefab = engine::Prefab::FromText(R"({ "name": "Shake", "components": [ { "type": "Animation",
      "clip": "ScreenShake_01", "playAutomatically": false,
      "clips": [ { "name": "ScreenShake_01", "wrapMode": "Once",
                   "curves": [ { "property": "localPosition.y", "curve": [[0, 0], [0.1, 0.3], [0.2, 0]] } ],
                   "events": [ { "time": 0.2, "functionName": "Done" } ] } ] } ] })",
                                         "Shake.json");
  ASSERT_TRUE(prefab);
  engine::GameObject* go = engine::Instantiate(*prefab);
  ASSERT_TRUE(go);
  auto* anim = go->GetComponent<Animation>();
  ASSERT_TRUE(anim);
  ASSERT_EQ(anim->clips.size(), 1u);
  // The length comes from the last key, at 0.2 s.
  EXPECT_FLOAT_EQ(anim->clips[0]->length(), 0.2f);
  EXPECT_FALSE(anim->isPlaying());
  // Play without a name starts the clip named in the template's "clip" field.
  ASSERT_TRUE(anim->Play());
  anim->Step(0.1f);
  EXPECT_NEAR(go->transform()->localPosition().y, 0.3f, 1e-5f);

  auto bad = engine::Prefab::FromText(R"({ "name": "Bad", "components": [ { "type": "Animation",
      "clips": [ { "name": "X", "curves": [ { "property": "position.w", "curve": [[0, 0]] } ] } ] } ] })",
                                      "Bad.json");
  // The unknown property may be refused while parsing or while instantiating; the test accepts
  // either, as long as no object comes out.
  engine::GameObject* built = bad ? engine::Instantiate(*bad) : nullptr;
  EXPECT_FALSE(built);
}

}  // namespace
