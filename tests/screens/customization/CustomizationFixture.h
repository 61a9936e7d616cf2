/*
 * Builds a fresh character catalogue and routes the screens' outward calls into counters and
 * lists, so a test can drive a character screen and read back what it asked for. SetUp installs
 * the catalogue, brings the characters to a known state and clears the recorded events last, so a
 * test begins with an empty event list. The link callbacks capture the fixture and read its flags
 * when they are called, which lets a test change a video's outcome or the subscription after
 * SetUp. TearDown closes the views before it resets the links, the characters and the storage
 * behind them.
 */
#pragma once
// The character screens on a headless game: a catalogue made in the test (one character of
// each unlock kind beside the default one), the coin balance and the tutorial flags the test
// sets, the screens' outward calls recorded, and every analytics event with its reason.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../messages/EngineModules.h"
#include "../views/ScreensFixture.h"
#include "core/PlayerData.h"
#include "engine/Input.h"
#include "gameplay/run/Tutorial.h"
#include "meta/characters/CharacterStorage.h"
#include "meta/characters/CharactersManager.h"
#include "screens/customization/CustomizationGUI.h"
#include "screens/customization/CustomizationLinks.h"
#include "screens/messages/Dialog.h"
#include "screens/messages/Monolog.h"
#include "ui/core/Button.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePopup.h"

namespace customization_test {

// "event:reason" (or "event:charactertype", "event:type") for every event with one of those.
class ReasonAnalytics : public IAnalytics {
 public:
  std::vector<std::string> events;
  void SendCustomEvent(const std::string& name, const AnalyticsParams* p) override {
    std::string detail;
    if (p)
      for (const char* key : {"reason", "type", "charactertype", "window"})
        if (const AnalyticsValue* v = p->Find(key))
          if (auto* s = std::get_if<std::string>(v)) detail += (detail.empty() ? "" : ",") + *s;
    // The count goes last and brings its own comma, so reason "BuyCharacter" with count 500 is
    // kept as "coins_spent:BuyCharacter,500". A count that is not an int32_t is left out.
    if (p)
      if (const AnalyticsValue* v = p->Find("count"))
        if (auto* n = std::get_if<int32_t>(v)) detail += "," + std::to_string(*n);
    // An event with none of these parameters is still kept, as its name and a bare colon, so
    // CountName finds it.
    events.push_back(name + ":" + detail);
  }
  // Compares the whole entry, so a further detail such as ",500" must be part of the argument.
  int Count(const std::string& entry) const {
    int n = 0;
    for (const auto& e : events) n += e == entry;
    return n;
  }
  int CountName(const std::string& name) const {
    int n = 0;
    // The colon ends the name, so "coins" does not count a "coins_spent:" entry; rfind from
    // position 0 matches only at the start.
    for (const auto& e : events) n += e.rfind(name + ":", 0) == 0;
    return n;
  }
};

// The characters the tests use, beside MusicBoy (available, the default).
constexpr CharacterType kCoinCharacter = CharacterType::Blonde;     // 500 coins, has a pack
constexpr CharacterType kVideoCharacter = CharacterType::Geisha;    // three videos
constexpr CharacterType kChestCharacter = CharacterType::Arab;      // the daily chest
constexpr CharacterType kLevelCharacter = CharacterType::FoxyHair;  // level 5's reward
constexpr CharacterType kDailyCharacter = CharacterType::Stranger;  // the daily bonus
constexpr int kCoinPrice = 500;

inline CharacterLevelData Level(int extraLives, int cost, bool skin = false) {
  CharacterLevelData d;
  d.AdditionalLives = extraLives;
  d.Cost = cost;
  d.IsSkin = skin;
  return d;
}

class CustomizationTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    reasons = std::make_shared<ReasonAnalytics>();
    Analytics::RegisterProvider(reasons);
    auto storage = std::make_shared<CharacterStorage>();
    // Configs are pushed in type order, so a type's number is also its index in the storage; the
    // casts below depend on that.
    for (int i = 0; i < kCharacterTypeCount; ++i) {
      CharacterConfig c;
      c.Type = static_cast<CharacterType>(i);
      // The kind for characters that get none of their own below, such as Viking.
      c._unlockType = UnlockCharacterType::UnlockAll;
      c.CountPermanentLives = 1;
      c.CountRestoreLives = 2;
      // Three levels: +1 restorable life at level 2, the skin at level 3.
      c.UpgradeData = {Level(0, 100), Level(1, 250), Level(0, 0, true)};
      storage->Storage.push_back(c);
    }
    auto& s = storage->Storage;
    s[static_cast<size_t>(kCoinCharacter)]._unlockType = UnlockCharacterType::CanBuyCoinAndPurchase;
    s[static_cast<size_t>(kCoinCharacter)].UnlockCost = kCoinPrice;
    s[static_cast<size_t>(kVideoCharacter)]._unlockType = UnlockCharacterType::VideoAd;
    s[static_cast<size_t>(kVideoCharacter)].AdsToUnlock = 3;
    s[static_cast<size_t>(kChestCharacter)]._unlockType = UnlockCharacterType::ChestAndPurchase;
    s[static_cast<size_t>(kLevelCharacter)]._unlockType = UnlockCharacterType::LevelCompleteReward;
    s[static_cast<size_t>(kLevelCharacter)].UnlockLevel = 5;
    s[static_cast<size_t>(kDailyCharacter)]._unlockType = UnlockCharacterType::DailyReward;
    // The old state is dropped and the new catalogue put in place before Init, so the manager does
    // not start on the previous test's storage.
    CharactersManager::ResetForTests();
    CharacterStorage::SetInstance(storage);
    CharactersManager::Init();
    // Starts at 1 to leave type 0, MusicBoy, unlocked.
    for (int i = 1; i < kCharacterTypeCount; ++i)
      CharactersManager::SetCharacterAvailable(static_cast<CharacterType>(i), false);
    CharactersManager::SetCurrent(CharacterType::MusicBoy);
    PlayerData::SetCoins(0);
    Tutorial::SetIsOver(true);
    Tutorial::SetIsUpgradeOver(true);
    reasons->events.clear();

    CustomizationLinks::ResetForTests();
    CustomizationLinks& out = CustomizationLinks::Get();
    // The answer comes before this call returns, so a test can check the result of a tap without
    // stepping frames. The videos counter counts requests, including those that end in
    // unavailable.
    out.showVideo = [this](std::function<void(bool)> completed, std::function<void()> unavailable) {
      ++videos;
      if (!videoAvailable) {
        if (unavailable) unavailable();
      } else if (completed) {
        completed(videoWatched);
      }
    };
    out.showNotAvailable = [this] { ++notAvailable; };
    out.openShop = [this](Tarnwick::UI::ViewParamPtr param) { shops.push_back(param); };
    out.openChest = [this] { ++chests; };
    out.reportPurchase = [this](const std::string& id, const std::string& type, int amount, double price,
                                const std::string& currency) {
      // The price loses its fraction here; a coin purchase reads
      // "Blonde_buy|BuyCharacter|1|500|coins".
      purchases.push_back(id + "|" + type + "|" + std::to_string(amount) + "|" +
                          std::to_string(static_cast<int>(price)) + "|" + currency);
    };
    out.buyPack = [this](Pack pack) { packs.push_back(pack); };
    out.packPrice = [](CharacterType) { return std::string("$1.99"); };
    out.setPlayButtonText = [](bool) {};
    // The counter tells how many runs were started, the shared order list whether the menu came
    // first.
    out.startGame = [this] {
      ++starts;
      order.push_back("start");
    };
    out.openMenu = [this] {
      ++menus;
      order.push_back("menu");
    };
    out.suggestRestoreLivesOnRestart = [this] { return suggestRestore; };
    out.subscriptionEnabled = [this] { return subscription; };
  }

  void TearDown() override {
    Tarnwick::UI::BasePopup::CloseAll(nullptr);
    Tarnwick::UI::BaseMessageBox::CloseAll(nullptr);
    // Frames for the closing views to finish while the links and characters they work with are
    // still set up.
    app.Step(60);
    CustomizationGUI::ResetForTests();
    CustomizationLinks::ResetForTests();
    CharactersManager::ResetForTests();
    CharacterStorage::SetInstance(nullptr);
    ScreensTest::TearDown();
  }

  // The area hosted under a node of its own, its cells made and the selection set.
  CustomizationGUI* HostArea() {
    host = engine::GameObject::Create("Host");
    CustomizationGUI* gui = CustomizationGUI::Host(host);
    // ASSERT macros need a void function, so a failed load is reported with EXPECT and handed on
    // as null for the caller to check.
    EXPECT_NE(gui, nullptr);
    if (!gui) return nullptr;
    app.Step();
    gui->SelectCharacterInGui();
    return gui;
  }

  void LoadMessageBoxes() {
    RunToEnd(Tarnwick::UI::BaseMessageBox::Load<Dialog>());
    RunToEnd(Tarnwick::UI::BaseMessageBox::Load<Monolog>());
  }

  // The key is down for one step and up for the next, so a second call counts as a new press.
  void PressBack() {
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    app.Step();
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    app.Step();
  }
  // Calls the click handler directly, with no touch on the screen, so it does not check that the
  // button is visible. A null button fails the test but returns only from Tap.
  static void Tap(Tarnwick::UI::Button* button) {
    ASSERT_NE(button, nullptr);
    button->OnClick(Tarnwick::UI::InputTouch());
  }
  // Null counts as not shown, and so does an object under an inactive parent.
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Shown(const engine::GameObject* g) { return g && g->activeInHierarchy(); }

  std::shared_ptr<ReasonAnalytics> reasons;
  engine::GameObject* host = nullptr;
  bool videoAvailable = true, videoWatched = true;
  bool suggestRestore = false, subscription = false;
  int videos = 0, notAvailable = 0, chests = 0, starts = 0, menus = 0;
  // The shop's parameters are kept so that a test can run the close callback inside them.
  std::vector<Tarnwick::UI::ViewParamPtr> shops;
  std::vector<std::string> purchases;
  std::vector<std::string> order;  // "start" and "menu" as they happen
  std::vector<Pack> packs;
};

}  // namespace customization_test
