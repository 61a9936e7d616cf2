/*
 * Replaces the shop's outside effects with recorders, so a test drives a popup through its own
 * buttons and then reads what happened from plain fields. A video request parks its callback in
 * videoDone until the test calls it, and coin flights, links and unlocked characters are collected
 * in vectors. SetUp installs lambdas that capture the fixture, and TearDown must take them out
 * again before the fixture dies. Popups are loaded once and reused, so opening the same type again
 * returns the same object.
 */
#pragma once
// The shop's popups loaded from their templates on a headless game, with videos answered
// by the test, coin flights and opened links recorded, and message boxes closed by hand.
#include <functional>
#include <string>
#include <vector>

#include "../messages/EngineModules.h"
#include "../views/ScreensFixture.h"
#include "core/PlayerData.h"
#include "core/PrefsSerializer.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "meta/shop/PurchaseManager.h"
#include "meta/shop/PushWindowsManager.h"
#include "meta/shop/ShopSeams.h"
#include "platform/ads/AdvertisementsController.h"
#include "screens/messages/Monolog.h"
#include "screens/shop/ShopOut.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePopup.h"

namespace shop_test {

using Tarnwick::UI::BaseMessageBox;
using Tarnwick::UI::BasePopup;
using Tarnwick::UI::PopupManager;

class ShopTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    ShopOut::ResetForTests();
    ShopOut& out = ShopOut::Get();
    out.isVideoAvailable = [this] { return videoAvailable; };
    out.showVideo = [this](std::function<void(bool)> done, std::function<void()> unavailable) {
      // Counted before the availability check, so a request refused for lack of a video counts
      // too.
      ++videosAsked;
      if (!videoAvailable) {
        unavailable();
        return;
      }
      videoDone = std::move(done);
    };
    out.openLink = [this](const std::string& url) { links.push_back(url); };
    // A flight credits its amount: from 1000 coins, a flight of 150 leaves 1150. Code that has
    // already credited the coins flies 0, which is recorded but leaves the balance alone.
    out.flyCoins = [this](engine::Vector3, int coins) {
      flights.push_back(coins);
      PlayerData::SetCoins(PlayerData::Coins() + coins);
    };
    ShopSeams& seams = ShopSeams::Get();
    // Copied before the first replacement, so that TearDown can put back all the seams, including
    // those a test overrides itself.
    saved = seams;
    seams.AddSpecialOfferBooster = [this] { ++specialBoosters; };
    seams.IsCharacterAvailable = [this](CharacterType t) {
      for (CharacterType u : unlocked)
        if (u == t) return true;
      return false;
    };
    seams.SetCharacterAvailable = [this](CharacterType t) { unlocked.push_back(t); };
    seams.AdsIsDisabled = [this] { return adsDisabled; };
    seams.DisableInterstitial = [this] { adsDisabled = true; };
    PurchaseManager::ResetForTests();
    PurchaseManager::LoadPriceList();
    PlayerData::SetCoins(1000);
    // Loaded only when absent, as the box may still be there from an earlier test. The purchase
    // messages that BoxOpen looks for need it.
    if (!BaseMessageBox::Get<Monolog>()) RunToEnd(BaseMessageBox::Load<Monolog>());
    ASSERT_NE(BaseMessageBox::Get<Monolog>(), nullptr);
  }
  void TearDown() override {
    app.Step(60);
    BaseMessageBox::CloseAll(nullptr);
    BasePopup::CloseAll(nullptr);
    // Gives the closing animations time to end while the recorders are still installed, since
    // close handlers may still call them.
    app.Step(60);
    PushWindowsManager::WaitingPopups.clear();
    ShopSeams::Get() = saved;
    ShopOut::ResetForTests();
    ScreensTest::TearDown();
  }

  template <typename T>
  T* Load() {
    // Runs the loading to its end before looking the popup up. When it is missing, the log is
    // added to the failure, as the null result alone would not tell the cause.
    RunToEnd(BasePopup::Load<T>());
    T* p = BasePopup::Get<T>();
    if (!p)
      for (const auto& e : log.entries()) ADD_FAILURE() << "  log: " << e.message;
    return p;
  }
  template <typename T>
  T* OpenPopup(Tarnwick::UI::ViewParamPtr param = nullptr) {
    T* p = BasePopup::Get<T>() ? BasePopup::Get<T>() : Load<T>();
    if (!p) return nullptr;
    PopupManager::Open<T>(std::move(param));
    // Lets the opening animation finish; the state is checked right after, and tests tap buttons
    // as soon as this returns.
    Seconds(0.6f);
    EXPECT_EQ(p->State, ViewState::Open);
    return p;
  }
  // The open message box's "Message" text, or "" with none open.
  static bool BoxOpen() { return !BaseMessageBox::IsQueueEmpty(); }
  void CloseBox() {
    BaseMessageBox::CloseLast();
    Seconds(0.6f);
  }
  // One frame with the key down and one with it up, so that two calls in a row count as two
  // separate presses.
  void PressBack() {
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    app.Step();
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    app.Step();
  }
  int Sent(const std::string& name) const {
    int n = 0;
    for (const auto& s : analytics->sent) n += s.name == name;
    return n;
  }

  bool videoAvailable = true;
  int videosAsked = 0;
  std::function<void(bool)> videoDone;
  std::vector<std::string> links;
  std::vector<int> flights;
  std::vector<CharacterType> unlocked;
  int specialBoosters = 0;
  bool adsDisabled = false;
  ShopSeams saved;
};

}  // namespace shop_test
