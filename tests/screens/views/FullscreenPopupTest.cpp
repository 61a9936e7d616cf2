// The full-screen popups' own entrance and exit, and the level camera they switch off
// while they cover everything.
#include "ScreensFixture.h"
#include "engine/Camera.h"
#include "engine/render/SimpleSprite.h"
#include "screens/views/FullscreenPopup.h"
#include "ui/core/UICamera.h"
#include "ui/views/BasePopup.h"

using Tarnwick::UI::BasePopup;
using Tarnwick::UI::CameraAnchor;
using Tarnwick::UI::FullscreenPopup;

namespace {

// Makes OnCreate callable from the fixture, and gives Open a type of its own to look up.
class WidePopup : public FullscreenPopup {
 public:
  using FullscreenPopup::OnCreate;
};

class FullscreenPopupTest : public screens_test::ScreensTest {
 protected:
  // The panels' resting offsets. All three differ, so a mix-up between panels would show.
  static constexpr float kLeft = 40, kTop = -25, kRight = -60;

  void SetUp() override {
    ScreensTest::SetUp();
    // The camera drawing the default layer (the map or the level behind).
    auto* camObj = engine::GameObject::Create("LevelCamera");
    levelCamera = camObj->AddComponent<engine::Camera>();
    levelCamera->cullingMask = 1 << 0;
    camObj->AddComponent<Tarnwick::UI::UICamera>();
  }
  // The popup stack is the process's: nothing a test opened may stay on it.
  void TearDown() override {
    // The extra second lets the exit play out, which the tests below see finished after 0.65 s,
    // before the base fixture goes.
    BasePopup::CloseAll(nullptr);
    Seconds(1);
    ScreensTest::TearDown();
  }

  WidePopup* Make(bool withTopAndRight) {
    auto* go = engine::GameObject::Create("Wide");
    // Parked far off the screen. Opening moves the popup to the centre and closing brings it back
    // here, with z kept at -10.
    go->transform()->SetPosition({1000, 1000, -10});
    auto child = [go](const char* name) {
      auto* c = engine::GameObject::Create(name);
      c->transform()->SetParent(go->transform(), false);
      return c;
    };
    auto* popup = go->AddComponent<WidePopup>();
    popup->_background = child("Background")->AddComponent<engine::SimpleSprite>();
    popup->_content = child("Content")->transform();
    auto anchor = [&](const char* name, engine::Vector2 offset) {
      auto* a = child(name)->AddComponent<CameraAnchor>();
      // Must be set before OnCreate, which records each offset as the place its panel returns to.
      a->Offset = offset;
      return a;
    };
    popup->_leftAnchor = anchor("Left", {kLeft, 0});
    if (withTopAndRight) {
      popup->_topAnchor = anchor("Top", {0, kTop});
      popup->_rightAnchor = anchor("Right", {kRight, 0});
    }
    popup->OnCreate();
    go->SetActive(false);
    // Open names just the type, so the instance has to be registered beforehand.
    BasePopup::Registration(popup);
    return popup;
  }

  float Alpha(WidePopup* p) { return p->_background->color().a; }
  float ContentY(WidePopup* p) { return p->_content->localPosition().y; }

  engine::Camera* levelCamera = nullptr;
};

TEST_F(FullscreenPopupTest, OpeningFadesDropsAndSlidesInThenSwitchesTheLevelCameraOff) {
  WidePopup* p = Make(true);
  // Shows that OnCreate took the resting places before the opening pushes the panels out.
  EXPECT_FLOAT_EQ(p->_leftOriginPosition, kLeft);
  EXPECT_FLOAT_EQ(p->_topOriginPosition, kTop);
  EXPECT_FLOAT_EQ(p->_rightOriginPosition, kRight);

  BasePopup::Open<WidePopup>();
  // No time has passed yet: the popup is already centred, but clear, with its content raised by 20
  // and its panels outside.
  EXPECT_EQ(p->transform()->position(), engine::Vector3(0, 0, -10));
  EXPECT_FLOAT_EQ(Alpha(p), 0);
  EXPECT_FLOAT_EQ(ContentY(p), 20);
  EXPECT_FLOAT_EQ(p->_leftAnchor->OffsetX(), -300);
  EXPECT_FLOAT_EQ(p->_topAnchor->OffsetY(), 200);
  EXPECT_FLOAT_EQ(p->_rightAnchor->OffsetX(), 300);

  Seconds(0.1f);  // the backdrop fades first
  EXPECT_GT(Alpha(p), 0);
  EXPECT_LT(Alpha(p), 1);
  EXPECT_FLOAT_EQ(ContentY(p), 20);
  // At 0.3 s the backdrop is done and the content is on its way, while the panels have not moved.
  Seconds(0.2f);  // then the content drops
  EXPECT_FLOAT_EQ(Alpha(p), 1);
  EXPECT_GT(ContentY(p), 0);
  EXPECT_LT(ContentY(p), 20);
  EXPECT_FLOAT_EQ(p->_leftAnchor->OffsetX(), -300);
  Seconds(0.15f);  // then the panels slide in together; the top one is quicker
  EXPECT_FLOAT_EQ(ContentY(p), 0);
  EXPECT_GT(p->_leftAnchor->OffsetX(), -300);
  EXPECT_LT(p->_leftAnchor->OffsetX(), kLeft);
  EXPECT_LT(p->_rightAnchor->OffsetX(), 300);
  EXPECT_GT(p->_rightAnchor->OffsetX(), kRight);
  EXPECT_TRUE(levelCamera->enabled());  // the screen is not covered yet
  // The state stays Close during the whole entrance and changes when the last panel arrives.
  EXPECT_EQ(p->State, ViewState::Close);

  // The steps add up to 0.1 + 0.2 + 0.15 + 0.2 = 0.65 s, by which time the entrance is over.
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(p->_leftAnchor->OffsetX(), kLeft);
  EXPECT_FLOAT_EQ(p->_topAnchor->OffsetY(), kTop);
  EXPECT_FLOAT_EQ(p->_rightAnchor->OffsetX(), kRight);
  EXPECT_EQ(p->State, ViewState::Open);
  EXPECT_FALSE(levelCamera->enabled());
}

TEST_F(FullscreenPopupTest, ClosingShowsTheLevelAtOnceThenTakesEverythingAwayInTurn) {
  WidePopup* p = Make(true);
  BasePopup::Open<WidePopup>();
  // Longer than the 0.65 s entrance, so closing starts from a fully open popup.
  Seconds(0.7f);
  ASSERT_FALSE(levelCamera->enabled());

  BasePopup::CloseLast();
  // Back on in the same call, before anything moves, because the parting panels and fading
  // backdrop uncover what lies behind.
  EXPECT_TRUE(levelCamera->enabled());
  Seconds(0.15f);  // the panels go first, the top one already gone
  EXPECT_FLOAT_EQ(p->_topAnchor->OffsetY(), 200);
  EXPECT_LT(p->_leftAnchor->OffsetX(), kLeft);
  EXPECT_FLOAT_EQ(ContentY(p), 0);
  EXPECT_FLOAT_EQ(Alpha(p), 1);
  Seconds(0.2f);
  // At 0.35 s the side panels are out and the content has begun to rise; the backdrop fades last.
  EXPECT_FLOAT_EQ(p->_leftAnchor->OffsetX(), -300);
  EXPECT_FLOAT_EQ(p->_rightAnchor->OffsetX(), 300);
  EXPECT_GT(ContentY(p), 0);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(ContentY(p), 20);
  EXPECT_FLOAT_EQ(Alpha(p), 0);
  // The popup returns to its parking place and leaves the stack once the exit is over.
  EXPECT_EQ(p->transform()->position(), engine::Vector3(1000, 1000, -10));
  EXPECT_TRUE(BasePopup::IsStackEmpty());
  EXPECT_TRUE(levelCamera->enabled());
}

TEST_F(FullscreenPopupTest, WithoutTopAndRightPanelsOnlyTheBackdropContentAndLeftPanelMove) {
  WidePopup* p = Make(false);
  BasePopup::Open<WidePopup>();
  // The entrance is complete after the same 0.65 s as with all three panels.
  Seconds(0.65f);
  EXPECT_EQ(p->State, ViewState::Open);
  EXPECT_FLOAT_EQ(p->_leftAnchor->OffsetX(), kLeft);
  EXPECT_FALSE(levelCamera->enabled());
  BasePopup::CloseLast();
  Seconds(0.65f);
  EXPECT_EQ(p->transform()->position().x, 1000);
  EXPECT_FLOAT_EQ(p->_leftAnchor->OffsetX(), -300);
  EXPECT_TRUE(levelCamera->enabled());
  // The absent panels must be passed over without an error in the log, both on the way in and out.
  EXPECT_FALSE(log.Has("error"));
}

}  // namespace
