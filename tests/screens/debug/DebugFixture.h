#pragma once
// The debug popup loaded from its shipped template beside the three message boxes, with
// every flag it switches back at false.
#include <utility>
#include <vector>

#include "../messages/MessageBoxFixture.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/run/RevivalsController.h"
#include "meta/shop/Subscription.h"
#include "screens/debug/DebugPopup.h"
#include "ui/views/BasePopup.h"

namespace screens_test {

class DebugPopupTest : public MessageBoxesTest {
 protected:
  void SetUp() override {
    MessageBoxesTest::SetUp();
    ResetFlags();
    savedPopups =
        std::exchange(Tarnwick::UI::BasePopup::TypePath, {{Type::Of<DebugPopup>(), "UI/Popup/DebugPopup"}});
    RunToEnd(Tarnwick::UI::PopupManager::LoadAll());
    popup = Tarnwick::UI::BasePopup::Get<DebugPopup>();
    ASSERT_NE(popup, nullptr);
  }
  void TearDown() override {
    Tarnwick::UI::BasePopup::TypePath = savedPopups;
    ResetFlags();
    MessageBoxesTest::TearDown();
  }
  static void ResetFlags() {
    RevivalsController::IsDebugMod = false;
    GamePlusController::IsWithoutCheck = false;
    GamePlusController::IsDeathBlocked = false;
    GamePlusController::IsFinished = false;
    Subscription::Enabled = false;
    DebugPopup::IsDummyAds = false;
  }
  // Runs action and gives the header and message of the monolog it opened (empty when
  // none opened), closing that monolog.
  template <typename F>
  std::pair<std::string, std::string> MonologOf(F&& action) {
    monolog->_headerText->SetValue(kNone);
    monolog->_messageText->SetValue(kNone);
    action();
    std::pair<std::string, std::string> shown{monolog->_headerText->Value(), monolog->_messageText->Value()};
    if (shown.second == kNone) return {};
    Tap(monolog->_closeButton.Get());
    Seconds(0.5f);
    return shown;
  }
  static constexpr const char* kNone = "<none>";

  std::vector<std::pair<Type, std::string>> savedPopups;
  DebugPopup* popup = nullptr;
};

}  // namespace screens_test
