/*
 * Drags a card over two hover targets with injected touches and checks the order of the hover and
 * drop callbacks. Targets and card write to one list, which the tests clear between steps so that
 * each comparison covers a single move or release.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "support/TestSupport.h"
#include "ui/core/InputManager.h"
#include "ui/core/UICamera.h"
#include "ui/widgets/DragElement.h"

using namespace Tarnwick::UI;
using engine::Vector2;
using testing_support::HeadlessApp;

namespace {

std::vector<std::string>& Trace() {
  static std::vector<std::string> t;
  return t;
}

class Target : public engine::Behaviour, public IHoverable {
 public:
  std::string tag;
  void OnHoverEnter() override { Trace().push_back(tag + ".enter"); }
  void OnHoverOver() override { Trace().push_back(tag + ".over"); }
  void OnHoverExit() override { Trace().push_back(tag + ".exit"); }
};

class Card : public DragElement {
 public:
  // The cast gives null for a null argument, so a drop over nothing is recorded as "none".
  void OnDroppedOver(IHoverable* h) override {
    auto* t = dynamic_cast<Target*>(h);
    Trace().push_back("dropped:" + (t ? t->tag : std::string("none")));
  }
};

class DragElementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Touch relies on this size and on the camera set up below; change them together.
    engine::Screen::SetSize(600, 1000);
    auto* cam = engine::GameObject::Create("UICamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    cam->AddComponent<UICamera>();
    InputManager::Init();
    // A sits at x -2 and B at x 2, both at z 1, behind the card at z 0 as seen from the camera at
    // z -10. The target must therefore be found with the card in front of it.
    for (auto [tag, x] : {std::pair{"A", -2.0f}, std::pair{"B", 2.0f}}) {
      auto* go = engine::GameObject::Create(tag);
      go->transform()->SetPosition({x, 0, 1});
      go->AddComponent<engine::BoxCollider>();
      go->AddComponent<Target>()->tag = tag;
    }
    auto* go = engine::GameObject::Create("Card");
    go->transform()->SetPosition({0, -3, 0});
    go->AddComponent<engine::BoxCollider>();
    card = go->AddComponent<Card>();
  }
  void Touch(engine::TouchPhase phase, Vector2 world) {
    // An orthographic size of 5 shows 10 world units over 1000 pixels, so one unit is 100 pixels
    // and the world origin is at pixel (300, 500). World (-2, 0) becomes (100, 500).
    engine::Input::InjectTouch(0, phase, {300 + world.x * 100, 500 + world.y * 100});
    app.Step();
  }
  HeadlessApp app{"Test"};
  Card* card = nullptr;
};

TEST_F(DragElementTest, MovingBetweenTargetsExitsEntersAndHoversInOrderAndTheDropNamesTheLastOne) {
  Touch(engine::TouchPhase::Began, {0, -3});
  Touch(engine::TouchPhase::Moved, {-2, 0});
  EXPECT_NEAR(card->Position().x, -2, 1e-4f);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"A.enter", "A.over"}));
  Trace().clear();
  Touch(engine::TouchPhase::Moved, {2, 0});
  // One jump from A to B yields the exit, the enter and the first hover in a single frame.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"A.exit", "B.enter", "B.over"}));
  Trace().clear();
  Touch(engine::TouchPhase::Ended, {2, 0});
  // The drop is reported while B is still hovered; its exit follows.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"dropped:B", "B.exit"}));
}

TEST_F(DragElementTest, ReleasedOverNothingItDropsOnNull) {
  Touch(engine::TouchPhase::Began, {0, -3});
  Touch(engine::TouchPhase::Moved, {-2, 0});
  Touch(engine::TouchPhase::Moved, {0, 3});
  // Discards the lines from entering and leaving A, so what remains comes from the release alone.
  Trace().clear();
  Touch(engine::TouchPhase::Ended, {0, 3});
  EXPECT_EQ(Trace(), (std::vector<std::string>{"dropped:none"}));
}

}  // namespace
