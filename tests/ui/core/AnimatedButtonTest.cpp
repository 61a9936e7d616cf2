/*
 * Drives an animated button frame by frame in a headless app and checks its pressed look, bounce,
 * fades and sprite naming. Make builds the button and fills in the fixture's icon, light and label
 * pointers, scripted touches press it, and Seconds turns a duration into frames so that tweens can
 * be sampled midway. Checks on position, size and color compare against the numbers Make sets, so
 * changing a value there changes what the tests expect.
 */
#include <gtest/gtest.h>

#include "SpriteFixture.h"
#include "TouchScript.h"
#include "engine/render/SimpleSprite.h"
#include "engine/tween/Tweens.h"
#include "ui/core/AnimatedButton.h"
#include "ui/core/InputManager.h"

namespace {

using ui_test::ButtonSprites;

// Tests name just the parts they change, as in {.sprite = "Plain"}. Designated initializers must
// follow the declaration order, so moving a field here can stop a call such as the one in
// UnlimitedBounceNeedsAContainer from compiling.
struct Parts {
  bool container = true;
  bool shadow = true;
  bool light = true;
  bool unlimitedBounce = false;
  std::string sprite = "Button";
};

class AnimatedButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The timed checks below rely on tweens advancing with the stepped frames.
    ui_test::RunTweensEachFrame();
    ui_test::MakeUiCamera("UICamera");
  }

  // Built inactive and wired as a template would be, then activated (its creation runs).
  AnimatedButton* Make(Parts parts = {}) {
    auto* go = engine::GameObject::Create("Play");
    go->SetActive(false);
    // The tests press at (0, 1), the middle of this 2 by 2 collider. The height of 1 is also the
    // rest value that the pressed look is measured from.
    go->transform()->SetLocalPosition({0, 1, 0});
    go->AddComponent<engine::BoxCollider>()->size = {2, 2, 0};
    auto* sprite = go->AddComponent<engine::SlicedSprite>();
    sprite->SetSprite(ButtonSprites(), parts.sprite);
    sprite->SetDimensions({64, 40});
    auto* b = go->AddComponent<AnimatedButton>();
    // Private settings go in while the object is still inactive, so they are in place when
    // activation reads them.
    b->_isUnlimitedBounce = parts.unlimitedBounce;
    if (parts.container) {
      auto* c = engine::GameObject::Create("Content", go->transform());
      c->transform()->SetLocalPosition({0, 0.5f, -0.1f});
      // Kept in the fixture for later checks. Without a container, icon and label are not assigned
      // by this call and stay null in a test that makes no other button.
      icon = c->AddComponent<engine::SimpleSprite>();
      icon->SetSprite(ButtonSprites(), "Plain");
      b->_container = c->transform();
      label = engine::GameObject::Create("Label", c->transform())->AddComponent<Tarnwick::UI::Text>();
    }
    if (parts.shadow) {
      auto* s = engine::GameObject::Create("Shadow", go->transform());
      auto* shadowSprite = s->AddComponent<engine::SimpleSprite>();
      shadowSprite->SetSprite(ButtonSprites(), "Shadow");
      b->_shadow = shadowSprite;
    }
    if (parts.light) {
      auto* l = engine::GameObject::Create("Light", go->transform());
      light = l->AddComponent<engine::SimpleSprite>();
      light->SetSprite(ButtonSprites(), "Button_light");
      b->_light = light;
    }
    go->SetActive(true);
    app.Step();
    return b;
  }
  float LocalY(engine::Transform* t) { return t->localPosition().y; }
  // Converts at 60 frames per second. Adding 0.5 rounds to the nearest frame, so 0.45 s gives 27
  // frames even if the float product falls just below 27.
  float Seconds(float s) {
    app.Step(static_cast<int>(s * 60 + 0.5f));
    return s;
  }

  // Declared before script, which takes a reference to it, so it is constructed first and
  // destroyed last.
  testing_support::HeadlessApp app;
  ui_test::TouchScript script{app};
  engine::SimpleSprite* icon = nullptr;
  engine::SimpleSprite* light = nullptr;
  Tarnwick::UI::Text* label = nullptr;
};

// The pressed sprite is 8 units shorter (40 to 32), while the button and its content each drop by
// 0.2: 1 to 0.8 and 0.5 to 0.3. The release must bring back the exact starting values, so that
// repeated presses cannot drift.
TEST_F(AnimatedButtonTest, PressedLookAndItsExactRestore) {
  auto* b = Make();
  auto* sprite = b->SlicedSprite();
  auto* content = b->ContentContainer();
  // Taken before the press, because the id is compared again after the release.
  const int normalId = sprite->spriteId();
  script.Begin(0, 1);
  EXPECT_EQ(sprite->spriteName(), "Button_pressed");
  EXPECT_EQ(sprite->dimensions(), engine::Vector2(64, 32));
  EXPECT_FLOAT_EQ(LocalY(b->transform()), 0.8f);
  EXPECT_FLOAT_EQ(LocalY(content), 0.3f);
  EXPECT_FALSE(b->_shadow->enabled());
  script.End(0, 1);
  EXPECT_EQ(sprite->spriteId(), normalId);
  EXPECT_EQ(sprite->dimensions(), engine::Vector2(64, 40));
  EXPECT_FLOAT_EQ(LocalY(b->transform()), 1);
  EXPECT_FLOAT_EQ(LocalY(content), 0.5f);
  EXPECT_TRUE(b->_shadow->enabled());
}

TEST_F(AnimatedButtonTest, CancelRestoresTheNormalLook) {
  auto* b = Make();
  script.Begin(0, 1);
  // Switching input off in the middle of a press stands in for a cancel; no End is scripted, so
  // the restore cannot come from a release.
  Tarnwick::UI::InputManager::Instance()->SetIsInputEnabled(false);
  EXPECT_EQ(b->SlicedSprite()->spriteName(), "Button");
  EXPECT_FLOAT_EQ(LocalY(b->transform()), 1);
  EXPECT_TRUE(b->_shadow->enabled());
}

TEST_F(AnimatedButtonTest, SpriteWithoutPressedCompanionKeepsItsLook) {
  auto* b = Make({.sprite = "Plain"});
  // -1 marks a sprite with no "_pressed" companion. The press then leaves sprite, position and
  // shadow alone.
  EXPECT_EQ(b->PressedSpriteId(), -1);
  script.Begin(0, 1);
  EXPECT_EQ(b->SlicedSprite()->spriteName(), "Plain");
  EXPECT_FLOAT_EQ(LocalY(b->transform()), 1);
  EXPECT_TRUE(b->_shadow->enabled());
  int clicks = 0;
  b->Click.Add([&] { ++clicks; });
  script.End(0, 1);
  EXPECT_EQ(clicks, 1) << "it still clicks";
}

// The samples fall at frames 27, 42 and 66, that is 0.45 s, 0.7 s and 1.1 s. A delay of -1
// therefore still waits more than 0.45 s, unlike the delay of 0 in the next test.
TEST_F(AnimatedButtonTest, BounceOnceWaitsThenScalesUpAndBack) {
  auto* b = Make();
  b->PlayBounce(-1, false);
  Seconds(0.45f);
  EXPECT_FLOAT_EQ(b->transform()->localScale().x, 1) << "still waiting";
  Seconds(0.25f);
  EXPECT_GT(b->transform()->localScale().x, 1.05f);
  // The bounce scales x and y only.
  EXPECT_EQ(b->transform()->localScale().z, 1);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(b->transform()->localScale().x, 1);
  EXPECT_FLOAT_EQ(b->transform()->localScale().y, 1);
  EXPECT_FALSE(b->BounceSequence().IsActive()) << "played once and finished";
}

TEST_F(AnimatedButtonTest, BounceStopMidwayLeavesScaleOne) {
  auto* b = Make();
  b->PlayBounce(0, true);
  Seconds(0.1f);
  // Makes sure the stop has a running bounce to undo; without this the checks below could pass on
  // a button that never moved.
  ASSERT_GT(b->transform()->localScale().x, 1);
  b->BounceStop();
  EXPECT_EQ(b->transform()->localScale(), engine::Vector3(1, 1, 1));
  // Another 30 frames show that no leftover tween changes the scale after the stop.
  Seconds(0.5f);
  EXPECT_EQ(b->transform()->localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(AnimatedButtonTest, EnablingTheBounceTwiceKeepsOneRunning) {
  auto* b = Make();
  b->SetEnableBounce(true);
  // Held before the second call, so the test can tell that the earlier sequence ended rather than
  // being left running beside the new one.
  engine::Sequence first = b->BounceSequence();
  b->SetEnableBounce(true);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(b->BounceSequence().IsActive());
  b->SetEnableBounce(false);
  EXPECT_FALSE(b->BounceSequence().IsActive());
}

TEST_F(AnimatedButtonTest, UnlimitedBounceNeedsAContainer) {
  auto* with = Make({.unlimitedBounce = true});
  EXPECT_TRUE(with->BounceSequence().IsActive());
  auto* without = Make({.container = false, .shadow = false, .light = false, .unlimitedBounce = true});
  // Without a container no sequence is created at all, even though the setting is on. With every
  // optional part left out, the sprite list is empty too, as the button's own sprite is not
  // counted.
  EXPECT_FALSE(without->BounceSequence());
  EXPECT_TRUE(without->Sprites.empty());
}

TEST_F(AnimatedButtonTest, SpritesBelowAreCollectedButNotItsOwn) {
  auto* b = Make();
  // An assertion rather than an expectation, since a wrong count makes the checks that follow
  // pointless; for Texts below it also guards the index.
  ASSERT_EQ(b->Sprites.size(), 3u);  // icon, shadow, light
  for (auto& s : b->Sprites) EXPECT_NE(s.Get(), b->SlicedSprite());
  ASSERT_EQ(b->Texts.size(), 1u);
  EXPECT_EQ(b->Texts[0].Get(), label);
}

TEST_F(AnimatedButtonTest, HideFadesOutThenDeactivates) {
  auto* b = Make();
  bool completed = false;
  // The fade lasts 18 frames, so frame 9 must show a partial alpha and frame 21 the finished
  // state.
  b->Hide(0.3f).OnComplete([&] { completed = true; });
  Seconds(0.15f);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  EXPECT_GT(b->SlicedSprite()->color().a, 0);
  EXPECT_LT(b->SlicedSprite()->color().a, 1);
  Seconds(0.2f);
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(b->SlicedSprite()->color().a, 0);
  EXPECT_FLOAT_EQ(icon->color().a, 0);
  EXPECT_FLOAT_EQ(light->color().a, 0);
  EXPECT_FLOAT_EQ(label->Color().a, 0);
  EXPECT_TRUE(completed) << "callers chain onto the returned sequence";
}

TEST_F(AnimatedButtonTest, ShowDuringHideCancelsTheDeactivation) {
  auto* b = Make();
  b->Hide(0.3f);
  Seconds(0.1f);
  // Show starts after 6 of the 18 hide frames. The 24 frames that follow run well past the point
  // where the first fade would have ended, so a hide sequence still alive would switch the object
  // off before the last checks.
  b->Show(0.3f);
  EXPECT_FLOAT_EQ(b->SlicedSprite()->color().a, 0) << "fades in from 0";
  EXPECT_FLOAT_EQ(icon->color().a, 0);
  EXPECT_FLOAT_EQ(label->Color().a, 0);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(label->Color().a, 1);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(b->SlicedSprite()->color().a, 1);
  EXPECT_FLOAT_EQ(icon->color().a, 1);
  EXPECT_FLOAT_EQ(light->color().a, 1);
}

TEST_F(AnimatedButtonTest, ShowActivatesAHiddenButton) {
  auto* b = Make({.container = false});
  // A zero duration still needs one frame before the object is seen inactive.
  b->Hide(0);
  app.Step();
  EXPECT_FALSE(b->gameObject()->activeSelf());
  b->Show(0.2f);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(b->SlicedSprite()->color().a, 1);
}

// One base name selects three sprites: "Other" for the button, "Other_light" for the light and
// "Other_pressed" for the press.
TEST_F(AnimatedButtonTest, SetSpriteFollowsTheNamingConvention) {
  auto* b = Make();
  int id = b->SpriteId();
  b->SetSprite("Button");
  EXPECT_EQ(b->SpriteId(), id) << "already shown: nothing changes";
  EXPECT_EQ(light->spriteName(), "Button_light");
  b->SetSprite("Other");
  EXPECT_EQ(b->SlicedSprite()->spriteName(), "Other");
  EXPECT_EQ(light->spriteName(), "Other_light");
  EXPECT_EQ(b->PressedSpriteId(), ButtonSprites()->FindSpriteId("Other_pressed"));
  script.Begin(0, 1);
  EXPECT_EQ(b->SlicedSprite()->spriteName(), "Other_pressed");
}

// The object has never been active when SetSprite is called. The pressed id must belong to
// "Other", so the creation step must not leave the one for "Button" in place.
TEST_F(AnimatedButtonTest, SetSpriteOnANeverActiveButtonRunsItsCreationFirst) {
  auto* go = engine::GameObject::Create("Inactive");
  go->SetActive(false);
  go->AddComponent<engine::SlicedSprite>()->SetSprite(ButtonSprites(), "Button");
  auto* b = go->AddComponent<AnimatedButton>();
  b->SetSprite("Other");
  EXPECT_EQ(b->PressedSpriteId(), ButtonSprites()->FindSpriteId("Other_pressed"));
  EXPECT_EQ(b->SlicedSprite()->spriteName(), "Other");
}

}  // namespace
