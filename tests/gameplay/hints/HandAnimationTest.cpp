// The pooled pointing hand, through the tutorial that places it.
#include "HintsFixture.h"
#include "gameplay/hints/HandAnimation.h"

namespace hints_test {
namespace {

// The hand comes from the pool as the shipped "UI/Recycler" lists it.
class HandTest : public HintsTest {
 protected:
  // The base SetUp must run first, as it prepares the level, the tweens and the pool that the hand
  // comes from.
  void SetUp() override {
    HintsTest::SetUp();
    target = engine::GameObject::Create("PlayButton");
    target->transform()->SetPosition({3, 4, 0});
  }
  engine::GameObject* target = nullptr;
};

TEST_F(HandTest, ShowingTheHandTwiceLeavesOneLoopAroundTheNewSpot) {
  Tutorial::ShowHand(target->transform(), {0, 1, 0});
  // The second call moves the same hand to offset 2. A loop left over from the first call would
  // make the active count 2.
  Tutorial::ShowHand(target->transform(), {0, 2, 0});
  EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
  HandAnimation* hand = target->GetComponentInChildren<HandAnimation>();
  ASSERT_TRUE(hand);
  const engine::Vector3 startScale = hand->_startScale;

  // The updates walk through one loop: 0.3 s up, 0.15 s shrinking to 0.9, 0.15 s back to full
  // size, then 0.3 s down to 1.5. The last 0.3 s is the rise of the next loop, back to 2.5.
  engine::Tweens::Update(0.3f, 0.3f);
  EXPECT_NEAR(hand->LocalPosition().y, 2.5f, 1e-4) << "up 0.5 from the spot it was put at";
  EXPECT_EQ(hand->_sprite->spriteName(), "Hand");
  engine::Tweens::Update(0.15f, 0.15f);
  EXPECT_NEAR(hand->_sprite->scale().x, startScale.x * 0.9f, 1e-4);
  engine::Tweens::Update(0.15f, 0.15f);
  EXPECT_NEAR(hand->_sprite->scale().x, startScale.x, 1e-4);
  EXPECT_EQ(hand->_sprite->spriteName(), "Hand2");
  engine::Tweens::Update(0.3f, 0.3f);
  EXPECT_NEAR(hand->LocalPosition().y, 1.5f, 1e-4);
  engine::Tweens::Update(0.3f, 0.3f);
  EXPECT_NEAR(hand->LocalPosition().y, 2.5f, 1e-4) << "and loops";
  EXPECT_EQ(engine::Tweens::ActiveCount(), 1);

  Tutorial::HideHand();
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << "back in the pool, the loop is gone";
  EXPECT_FALSE(hand->gameObject()->activeSelf());
}

TEST_F(HandTest, PlayingAgainReplacesTheLoop) {
  auto prefab = engine::Resources::Load<engine::Prefab>("UI/Pool/Hand");
  ASSERT_TRUE(prefab);
  HandAnimation* hand = engine::Instantiate(*prefab)->GetComponent<HandAnimation>();
  ASSERT_TRUE(hand);
  hand->Play();
  // Keeps a handle to the first loop so that it can still be asked about after the second Play
  // replaces it.
  engine::Sequence first = hand->_animation;
  hand->Play();
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(hand->_animation.IsPlaying());
  EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
  engine::Sequence paused = hand->CreateAnimation();
  EXPECT_FALSE(paused.IsPlaying()) << "made paused, for the caller to start";
  // The test made this extra sequence itself, so it also ends it.
  paused.Kill();
}

}  // namespace
}  // namespace hints_test
