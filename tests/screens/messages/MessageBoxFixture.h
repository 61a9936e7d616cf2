#pragma once
// The three message boxes loaded from their shipped templates through the framework's
// loading routine, as the start-up does, with the pool's hand available.
#include <string>
#include <utility>
#include <vector>

#include "../views/ScreensFixture.h"
#include "EngineModules.h"
#include "engine/Input.h"
#include "screens/messages/Dialog.h"
#include "screens/messages/Monolog.h"
#include "screens/messages/SimpleMonolog.h"
#include "ui/views/BaseMessageBox.h"

namespace screens_test {

class MessageBoxesTest : public ScreensTest {
 protected:
  using BaseMessageBox = Tarnwick::UI::BaseMessageBox;
  using Type = Tarnwick::UI::Type;

  void SetUp() override {
    ScreensTest::SetUp();
    // The view registry's rows for the boxes; the tables themselves are filled by the
    // start-up's load hook.
    savedPaths = std::exchange(BaseMessageBox::TypePath,
                               {
                                   {Type::Of<Dialog>(), "UI/MessageBox/Dialog"},
                                   {Type::Of<Monolog>(), "UI/MessageBox/Monolog"},
                                   {Type::Of<SimpleMonolog>(), "UI/MessageBox/SimpleMonolog"},
                               });
    RunToEnd(Tarnwick::UI::MessageBoxManager::LoadAll());
    dialog = BaseMessageBox::Get<Dialog>();
    monolog = BaseMessageBox::Get<Monolog>();
    simple = BaseMessageBox::Get<SimpleMonolog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(monolog, nullptr);
    ASSERT_NE(simple, nullptr);
  }
  void TearDown() override {
    // The queue is the process's: what a test leaves open must not wait in the next one.
    BaseMessageBox::CloseAll(nullptr);
    BaseMessageBox::TypePath = savedPaths;
    ScreensTest::TearDown();
  }

  void PressBack() {
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    app.Step();
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    app.Step();
  }
  static void Tap(Tarnwick::UI::Button* button) {
    ASSERT_NE(button, nullptr);
    button->OnClick(Tarnwick::UI::InputTouch());
  }
  static engine::GameObject* Child(Tarnwick::UI::View* view, const std::string& name) {
    engine::Transform* t = view->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  }

  std::vector<std::pair<Type, std::string>> savedPaths;
  Dialog* dialog = nullptr;
  Monolog* monolog = nullptr;
  SimpleMonolog* simple = nullptr;
};

}  // namespace screens_test
