/*
 * Drives an InputField through injected touches, text and key presses in a headless app. The app
 * is stepped after an injection, so the field has reacted before the checks run. The fixture
 * builds a camera, the field with its three child objects and a second control to tap, and two
 * vectors gather what the field's events pass on. Comparing a whole vector checks both the values
 * raised and how often they were raised. Some tests leave out the input path and set the field's
 * state directly, one of them with its own clock.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/TextInput.h"
#include "support/TestSupport.h"
#include "ui/core/Button.h"
#include "ui/core/InputManager.h"
#include "ui/core/UICamera.h"
#include "ui/widgets/InputField.h"

using namespace Tarnwick::UI;
using engine::Vector2;
using testing_support::HeadlessApp;
using testing_support::LogCapture;

namespace {

// The field lies at the world origin with a box 4 wide and 1 high, and the other button stands
// three units above it, so a tap at (0, 0) and one at (0, 3) reach different controls.
class InputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An orthographic size of 5 shows 10 world units over the 1000 pixels of height, which gives
    // the 100 pixels a unit that Tap counts on. Changing either number means changing Tap as well.
    engine::Screen::SetSize(600, 1000);
    auto* cam = engine::GameObject::Create("UICamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    cam->AddComponent<UICamera>();
    InputManager::Init();

    auto* go = engine::GameObject::Create("Field");
    go->AddComponent<engine::BoxCollider>()->size = {4, 1, 1};
    auto* label = engine::GameObject::Create("Text", go->transform());
    auto* placeholder = engine::GameObject::Create("Placeholder", go->transform());
    auto* caret = engine::GameObject::Create("Caret", go->transform());
    // The field's references are filled in after the component exists, and all of them are set
    // before the Step that ends SetUp.
    field = go->AddComponent<InputField>();
    field->Text = label->AddComponent<Text>();
    field->Placeholder = placeholder->AddComponent<Text>();
    field->Text->SetValue("");
    field->Caret = caret->transform();
    field->ValueChanged.Add([this](const std::string& v) { changed.push_back(v); });
    field->EditEnded.Add([this](const std::string& v) { ended.push_back(v); });

    auto* other = engine::GameObject::Create("Other");
    other->transform()->SetPosition({0, 3, 0});
    other->AddComponent<engine::BoxCollider>();
    other->AddComponent<Button>();
    app.Step();
  }
  // Turns world units into pixels from the screen centre: (0, 3) becomes (300, 800). Press and
  // release get a step each, so the app sees them in separate frames.
  void Tap(Vector2 world) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {300 + world.x * 100, 500 + world.y * 100});
    app.Step();
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {300 + world.x * 100, 500 + world.y * 100});
    app.Step();
  }
  // Hands over the whole string as one injection, which is why typing a word is expected to raise
  // a single change.
  void Type(const std::string& s) {
    engine::TextInput::InjectText(s);
    app.Step();
  }
  // The release is stepped too, so the key isn't still held when the test goes on.
  void Key(engine::KeyCode key) {
    engine::Input::InjectKey(key, true);
    app.Step();
    engine::Input::InjectKey(key, false);
    app.Step();
  }
  // Declared first, so the app is built before the log capture and destroyed after it.
  HeadlessApp app{"Test"};
  LogCapture log;
  InputField* field = nullptr;
  std::vector<std::string> changed, ended;
};

// The accented letter takes two bytes in UTF-8, so the comparison also shows that multi-byte text
// arrives whole. After Return the placeholder stays hidden, because the field now holds text.
TEST_F(InputFieldTest, APressStartsEditingTypingChangesTheValueAndReturnEndsIt) {
  EXPECT_TRUE(field->Placeholder->gameObject()->activeSelf());
  Tap({0, 0});
  ASSERT_TRUE(field->IsActive());
  EXPECT_TRUE(engine::TextInput::IsActive());
  EXPECT_FALSE(field->Placeholder->gameObject()->activeSelf());
  EXPECT_TRUE(field->IsCaterVisible());
  Type("héllo");
  EXPECT_EQ(field->Value(), "héllo");
  EXPECT_EQ(changed, std::vector<std::string>{"héllo"});
  Key(engine::KeyCode::Return);
  EXPECT_FALSE(field->IsActive());
  EXPECT_FALSE(engine::TextInput::IsActive());
  EXPECT_EQ(ended, std::vector<std::string>{"héllo"});
  EXPECT_FALSE(field->Placeholder->gameObject()->activeSelf());
}

// No Return is sent: the press on the other button alone ends the entry, and the event carries
// what was typed so far.
TEST_F(InputFieldTest, TouchingAnotherControlEndsTheEntry) {
  Tap({0, 0});
  Type("ab");
  Tap({0, 3});
  EXPECT_FALSE(field->IsActive());
  EXPECT_EQ(ended, std::vector<std::string>{"ab"});
}

// The limit works in two ways. Typing eight characters keeps the first five, while setting a
// seven-character value is refused as a whole and logged, leaving "abcde" in place.
TEST_F(InputFieldTest, TheCharacterLimitHoldsForTypingAndForSettingTheValue) {
  field->_maxCharacters = 5;
  Tap({0, 0});
  Type("abcdefgh");
  EXPECT_EQ(field->Value(), "abcde");
  field->SetValue("toolong");
  EXPECT_TRUE(log.Has("Text length more than maximum characters"));
  EXPECT_EQ(field->Value(), "abcde");
}

// The clock is replaced so that the hold can be timed exactly without waiting.
TEST_F(InputFieldTest, HeldBackspaceDeletesEvery50Milliseconds) {
  double now = 0;
  InputField::Clock = [&] { return now; };
  field->SetValue("abcd");
  struct Step {
    double t;
    const char* value;
  };
  // One pass stands for one frame of a held key. Time 0 only starts the hold; 0.05 removes "d";
  // 0.09 is 0.04 after that deletion and removes nothing; 0.1 completes the next interval and
  // removes "c".
  for (Step s :
       {Step{0, "abcd"}, Step{0.03, "abcd"}, Step{0.05, "abc"}, Step{0.09, "abc"}, Step{0.1, "ab"}}) {
    now = s.t;
    field->SetBackspacePressed(true);
    EXPECT_EQ(field->Value(), s.value) << "at " << s.t;
  }
  // The release comes before the clock jumps to 1, so the 0.9 seconds since the last deletion
  // don't count towards the next one.
  field->SetBackspacePressed(false);
  now = 1;
  field->SetBackspacePressed(true);
  EXPECT_EQ(field->Value(), "ab");  // a new hold waits again
}

// The caret starts at x = 3, so finding it at 0 proves that showing it moved it. With no text to
// follow, centre alignment puts it in the middle.
TEST_F(InputFieldTest, AnEmptyFieldPlacesItsCaretByItsAlignment) {
  field->_align = InputField::Align::Center;
  field->Caret->SetLocalPosition({3, 0, 0});
  field->SetIsCaterVisible(true);
  EXPECT_EQ(field->Caret->localPosition().x, 0);
}

}  // namespace
