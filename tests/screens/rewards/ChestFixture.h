#pragma once
// The chest popup loaded from its template through the popup stack over a chosen
// storage, with the characters of the shipped catalogue, videos answered by the test
// and coin flights that credit at once and finish 3 s later, as the real effect does.
#include <functional>
#include <string>
#include <vector>

#include "../messages/EngineModules.h"
#include "../views/ScreensFixture.h"
#include "core/DelayedCall.h"
#include "core/PlayerData.h"
#include "engine/Time.h"
#include "gameplay/run/Tutorial.h"
#include "meta/characters/CharactersManager.h"
#include "meta/rewards/BoostersManager.h"
#include "screens/rewards/ChestPopup.h"
#include "ui/views/BackManager.h"
#include "ui/views/BaseMessageBox.h"

namespace chest_test {

inline ChestBonusInfo Coins(int count, int weight = 1) {
  ChestBonusInfo e;
  e.Type = BonusType::Coins;
  e.CoinsCount = count;
  e.SpriteName = CoinsSpriteName::Medium;
  e.DropChance = weight;
  return e;
}
inline ChestBonusInfo Character(CharacterType type, int duplicateCoins, int weight = 1) {
  ChestBonusInfo e;
  e.Type = BonusType::Character;
  e.CharacterType = type;
  e.CoinsCount = duplicateCoins;
  e.DropChance = weight;
  return e;
}
inline ChestBonusInfo Booster(int minutes, int weight = 1) {
  ChestBonusInfo e;
  e.Type = BonusType::Booster;
  e.BoosterType = BoosterType::CoinsX2;
  e.BoosterDuration = minutes;
  e.DropChance = weight;
  return e;
}
// Coins 10, 20, ... so that every cell's entry tells which one was granted.
inline std::vector<ChestBonusInfo> CountedCoins(int n) {
  std::vector<ChestBonusInfo> s;
  for (int i = 1; i <= n; ++i) s.push_back(Coins(10 * i));
  return s;
}

class ChestTest : public screens_test::ScreensTest {
 protected:
  // Everything the popup needs before its template is loaded; the storage is read then.
  void Load(std::vector<ChestBonusInfo> entries, uint32_t seed = 7) {
    storage = std::move(entries);
    ChestPopup::SetStorageForTests(&storage, seed);
    RunToEnd(Tarnwick::UI::BasePopup::Load<ChestPopup>());
    popup = Tarnwick::UI::BasePopup::Get<ChestPopup>();
    ASSERT_NE(popup, nullptr);
  }

  void SetUp() override {
    ScreensTest::SetUp();
    Tutorial::SetIsOver(true);
    CharactersManager::Init();
    PlayerData::SetCoins(1000);
    ChestPopup::ResetCallsForTests();
    ChestPopup::Calls& out = ChestPopup::Out();
    out.showVideo = [this](std::function<void(bool)> completed, std::function<void()>) {
      ++videosAsked;
      pendingVideos.push_back(std::move(completed));
    };
    out.flyCoins = [this](engine::Vector3, engine::Vector3, int, std::function<void()> done, int coins) {
      flights.push_back(coins);
      PlayerData::SetCoins(PlayerData::Coins() + coins);
      DelayedCall::Run(3.0f, [done] {
        if (done) done();
      });
    };
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    app.Step(60);
    Tarnwick::UI::BaseMessageBox::CloseAll(nullptr);
    Tarnwick::UI::BasePopup::CloseAll(nullptr);
    app.Step(120);
    Tarnwick::UI::BackManager::IsLocked = false;
    ChestPopup::ResetCallsForTests();
    ChestPopup::SetStorageForTests(nullptr, 0);
    CharactersManager::ResetForTests();
    ScreensTest::TearDown();
  }

  void Open(Tarnwick::UI::ViewParamPtr param = nullptr) {
    Tarnwick::UI::PopupManager::Open<ChestPopup>(param);
  }
  void AnswerVideos(bool watched) {
    std::vector<std::function<void(bool)>> answers = std::move(pendingVideos);
    pendingVideos.clear();
    for (auto& a : answers) a(watched);
  }
  bool Shown(engine::Component* c) const { return c && c->gameObject()->activeInHierarchy(); }
  int Sum(const std::vector<int>& v) const {
    int n = 0;
    for (int x : v) n += x;
    return n;
  }

  std::vector<ChestBonusInfo> storage;
  ChestPopup* popup = nullptr;
  std::vector<int> flights;
  std::vector<std::function<void(bool)>> pendingVideos;
  int videosAsked = 0;
};

}  // namespace chest_test
