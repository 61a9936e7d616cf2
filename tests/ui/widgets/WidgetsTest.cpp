/*
 * Checks a slider, check box, toggle, scroll bar and progress bar, both by setting values directly
 * and by injected touches. WidgetTest provides the camera, builds widgets with a collider and
 * turns world positions into pixels; ToggleTest builds on it with a toggle and its knob. Touches
 * go through one helper that steps the app after each phase, so a test can check a widget in the
 * middle of a gesture. Event values are gathered in local vectors and compared with the stored
 * value, which shows when a widget raises, clamps or stays silent.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/render/ClippedSprite.h"
#include "support/TestSupport.h"
#include "ui/core/InputManager.h"
#include "ui/core/UICamera.h"
#include "ui/widgets/CheckBox.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScrollBar.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/Toggle.h"

using namespace Tarnwick::UI;
using engine::Vector2;
using engine::Vector3;
using testing_support::HeadlessApp;
using testing_support::LogCapture;

namespace {

// A renderer of a fixed size, so an element has bounds without art.
class BoxRenderer : public engine::Renderer {
 public:
  // The full size, halved for the bounds: {1, 2, 0} reaches 0.5 to either side and 1 up and down.
  // Only the position is taken from the transform, so scale and rotation don't change the bounds.
  Vector3 size{1, 1, 0};
  engine::Bounds bounds() const override { return {transform()->position(), size * 0.5f}; }
};

// A 600 x 1000 screen, 100 pixels a world unit, world (0, 0) at pixel (300, 500).
class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(600, 1000);
    auto* cam = engine::GameObject::Create("UICamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    cam->AddComponent<UICamera>();
    InputManager::Init();
  }
  // The collider is added before the widget, so it's already on the object when the widget
  // arrives. Without a parent, the local position is the world position.
  template <typename T>
  T* Make(Vector2 size, engine::Transform* parent = nullptr, Vector3 local = {}) {
    auto* go = engine::GameObject::Create("Widget", parent);
    go->transform()->SetLocalPosition(local);
    go->AddComponent<engine::BoxCollider>()->size = {size.x, size.y, 1};
    return go->AddComponent<T>();
  }
  // Uses finger 0 throughout, so a test must send Began, then Moved, then Ended, and finish one
  // gesture before starting the next.
  void Touch(engine::TouchPhase phase, Vector2 world) {
    engine::Input::InjectTouch(0, phase, {300 + world.x * 100, 500 + world.y * 100});
    app.Step();
  }
  void Tap(Vector2 world) {
    Touch(engine::TouchPhase::Began, world);
    Touch(engine::TouchPhase::Ended, world);
  }
  // Moves in two frames by way of the midpoint: a drag from -1.5 to 0.3 passes -0.6. The release
  // repeats the end point, so it adds no movement of its own.
  void Drag(Vector2 from, Vector2 to) {
    Touch(engine::TouchPhase::Began, from);
    Touch(engine::TouchPhase::Moved, (from + to) * 0.5f);
    Touch(engine::TouchPhase::Moved, to);
    Touch(engine::TouchPhase::Ended, to);
  }
  HeadlessApp app{"Test"};
  LogCapture log;
};

TEST_F(WidgetTest, SliderSnapsToItsAnchors) {
  auto* slider = Make<Slider>({4, 1});
  slider->_anchorsCount = 4;
  struct Case {
    float in, out;
  };
  for (Case c :
       {Case{0.3f, 0.25f}, Case{0.4f, 0.5f}, Case{0.125f, 0.0f}, Case{1.0f, 1.0f}, Case{0.9f, 1.0f}}) {
    // If the slider already stood at the expected value, the check would pass even when SetValue
    // did nothing. The 0.125 case ends at 0, so it alone starts from 0.6.
    slider->SetValue(c.in == 0.125f ? 0.6f : 0.0f);  // start away from the expected value
    slider->SetValue(c.in);
    EXPECT_FLOAT_EQ(slider->Value(), c.out) << "value " << c.in;
  }
}

// Handlers run while Value() still returns the old number, so they must use the event's argument.
// 0.5005 differs from 0.5 by only 0.0005 and raises nothing, and 1.7 is clamped to 1 before it's
// raised, leaving two events.
TEST_F(WidgetTest, SliderRaisesBeforeStoringAndIgnoresTinyChanges) {
  auto* caretNode = engine::GameObject::Create("Caret");
  auto* slider = Make<Slider>({4, 1});
  caretNode->transform()->SetParent(slider->transform(), false);
  slider->Caret = caretNode->transform();
  std::vector<std::pair<float, float>> seen;  // (event value, Value() during the event)
  slider->Changed.Add([&](float v) { seen.push_back({v, slider->Value()}); });
  slider->SetValue(0.5f);
  slider->SetValue(0.5005f);
  slider->SetValue(1.7f);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(0.5f, 0.0f));
  EXPECT_EQ(seen[1], std::make_pair(1.0f, 0.5f));
  // Value 1 puts the caret at the right edge, half of the width of 4 from the centre.
  EXPECT_FLOAT_EQ(caretNode->transform()->localPosition().x, 2);
  // No tiled sprite to grow: noted on every change.
  EXPECT_EQ(log.Count("Спрайт потерян"), 2);
}

// The slider is centred on x = 1 and runs from -1 to 3. A press at 0 is one unit from the left
// edge, 1 / 4 = 0.25, and 2 gives 3 / 4 = 0.75. Measuring from the world origin would give 0.5 for
// the press. The press alone already sets the value.
TEST_F(WidgetTest, DraggingASliderOffTheOriginFollowsTheFingerFromItsOwnCentre) {
  auto* slider = Make<Slider>({4, 1}, nullptr, {1, 2, 0});
  Touch(engine::TouchPhase::Began, {0, 2});
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
  Touch(engine::TouchPhase::Moved, {2, 2});
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
  Touch(engine::TouchPhase::Ended, {2, 2});
}

// The third entry comes from setting false on a box that is already false: unlike the slider, the
// check box raises without comparing.
TEST_F(WidgetTest, CheckBoxFlipsOnEveryPressAndEverySetRaises) {
  auto* box = Make<CheckBox>({1, 1});
  std::vector<bool> seen;
  box->Changed.Add([&](bool v) { seen.push_back(v); });
  Tap({0, 0});
  EXPECT_TRUE(box->Value());
  Tap({0, 0});
  EXPECT_FALSE(box->Value());
  box->SetValue(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
  Tap({3, 3});  // beside it
  EXPECT_FALSE(box->Value());
}

// The toggle is 4 wide and the knob 1, so the knob's centre can travel (4 - 1) / 2 = 1.5 to either
// side of the middle.
class ToggleTest : public WidgetTest {
 protected:
  // The base SetUp has to come first, as it creates the camera and starts the input manager.
  void SetUp() override {
    WidgetTest::SetUp();
    toggle = Make<Toggle>({4, 1});
    auto* knob = engine::GameObject::Create("Knob", toggle->transform());
    toggle->Indicator = knob->AddComponent<ToggleIndicator>();
    toggle->Indicator->SizeX = 1;
    // Setting false puts the knob at its left stop, so tests begin from x = -1.5.
    toggle->SetValue(false);
  }
  // The toggle sits at the world origin, so this local x is also the world x at which a test can
  // touch the knob.
  float KnobX() { return toggle->Indicator->LocalPosition().x; }
  Toggle* toggle = nullptr;
};

// The taps land on the knob itself and flip the value. For a drag, the side on which it's released
// decides: -0.2 is 1.3 units from the start but still left of the centre, so the value stays false
// and the knob goes back to -1.5.
TEST_F(ToggleTest, ATapFlipsItAndADragSnapsByTheSideOfTheCentre) {
  EXPECT_FLOAT_EQ(KnobX(), -1.5f);
  Tap({-1.5f, 0});
  EXPECT_TRUE(toggle->Value());
  EXPECT_FLOAT_EQ(KnobX(), 1.5f);
  EXPECT_TRUE(toggle->Indicator->ActiveState());
  Tap({1.5f, 0});
  EXPECT_FALSE(toggle->Value());

  struct Case {
    float to;
    bool value;
    float knob;
  };
  for (Case c : {Case{0.3f, true, 1.5f}, Case{-0.2f, false, -1.5f}}) {
    toggle->SetValue(false);
    Drag({-1.5f, 0}, {c.to, 0});
    EXPECT_EQ(toggle->Value(), c.value) << "dragged to " << c.to;
    EXPECT_FLOAT_EQ(KnobX(), c.knob) << "dragged to " << c.to;
  }
}

// During the drag the knob stands at the finger's x, without snapping. At 4 the finger is well
// outside the toggle, yet the gesture goes on: the knob stops at 1.5 and the release counts as the
// right side.
TEST_F(ToggleTest, TheKnobFollowsTheFingerWithinTheBorders) {
  Touch(engine::TouchPhase::Began, {-1.5f, 0});
  Touch(engine::TouchPhase::Moved, {-0.5f, 0});
  EXPECT_NEAR(KnobX(), -0.5f, 1e-4f);
  Touch(engine::TouchPhase::Moved, {4.0f, 0});
  EXPECT_FLOAT_EQ(KnobX(), 1.5f);
  Touch(engine::TouchPhase::Ended, {4.0f, 0});
  EXPECT_TRUE(toggle->Value());
}

// The bar is 10 high and the handle 2, so the handle's centre runs from 4 at value 0 down to -4 at
// value 1, that is y = 4 - 8 * value. 0.25 gives 2, and -3 is clamped to 0 and gives 4.
TEST_F(WidgetTest, ScrollBarPlacesItsHandleAndDraggingItRaisesTheNewValue) {
  auto* bar = Make<ScrollBar>({1, 10});
  bar->OrientationType = ScrollBar::Orientation::Vertical;
  // The handle lies 0.1 nearer the camera than the bar, so it's in front where the two colliders
  // overlap.
  auto* handle = Make<Handle>({1, 2}, bar->transform(), {0, 0, -0.1f});
  handle->gameObject()->AddComponent<BoxRenderer>()->size = {1, 2, 0};
  bar->Handle = handle;
  // Make added the bar before it had a handle. Switching it off and on runs its enabling code
  // again with the handle in place.
  bar->OnDisable();
  bar->OnEnable();
  struct Case {
    float value, y;
  };
  for (Case c : {Case{0, 4}, Case{1, -4}, Case{0.25f, 2}, Case{-3, 4}}) {
    bar->SetValue(c.value);
    EXPECT_FLOAT_EQ(handle->LocalPosition().y, c.y) << "value " << c.value;
  }
  bar->SetValue(0.25f);
  std::vector<float> changed;
  bar->Changed.Add([&](float v) { changed.push_back(v); });
  // The handle stands at y = 2 for 0.25. Dragging it down by 0.8 of its 8 units of travel adds
  // 0.1, giving 0.35. The second move to the same point must leave that result unchanged.
  Touch(engine::TouchPhase::Began, {0, 2});
  Touch(engine::TouchPhase::Moved, {0, 1.2f});
  Touch(engine::TouchPhase::Moved, {0, 1.2f});
  Touch(engine::TouchPhase::Ended, {0, 1.2f});
  ASSERT_FALSE(changed.empty());
  EXPECT_NEAR(changed.back(), 0.35f, 1e-4f);

  // Losing the handle is logged but doesn't stop the value from being stored.
  bar->Handle.Reset();
  bar->SetValue(0.5f);
  EXPECT_TRUE(log.Has("Рукоятка не найдена."));
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
}

// 1.5 is clamped to 1, and setting 1 again still raises, so three sets give three events. On the
// vertical axis the value becomes the height of the clip rectangle and the width stays full.
TEST_F(WidgetTest, ProgressBarClipsAlongItsAxisAndRaisesOnEverySet) {
  auto* bar = Make<ProgressBar>({4, 1});
  auto* sprite = bar->gameObject()->AddComponent<engine::ClippedSprite>();
  bar->ProgressSprite = sprite;
  bar->_axes = Axes::Vertical;
  std::vector<float> seen;
  bar->Changed.Add([&](float v) { seen.push_back(v); });
  bar->SetValue(1.5f);
  bar->SetValue(1.0f);
  bar->SetValue(0.25f);
  EXPECT_EQ(seen, (std::vector<float>{1, 1, 0.25f}));
  EXPECT_FLOAT_EQ(sprite->clipRect().height, 0.25f);
  EXPECT_FLOAT_EQ(sprite->clipRect().width, 1);
  EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
}

}  // namespace
