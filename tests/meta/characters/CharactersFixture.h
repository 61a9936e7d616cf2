#pragma once
// The characters on a headless app with its own data folder, a device clock and uptime
// the test sets, a catalogue built in the test, and the analytics events recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/GlobalTimer.h"
#include "core/TimeManager.h"
#include "engine/Platform.h"
#include "meta/characters/CharactersManager.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/IPrimaryAnalytics.h"
#include "support/TestSupport.h"

namespace characters_test {

// "name:charactertype:reason" for every character_unlocked.
class UnlockRecorder : public IPrimaryAnalytics {
 public:
  std::vector<std::string> unlocks;
  void SendCustomEvent(const std::string& name, const AnalyticsParams* p) override {
    if (name != "character_unlocked" || !p) return;
    auto text = [p](const char* key) {
      const AnalyticsValue* v = p->Find(key);
      return v ? std::get<std::string>(*v) : std::string();
    };
    unlocks.push_back(text("charactertype") + ":" + text("reason"));
  }
  void ReportTutorialStep(int) override {}
};

inline CharacterLevelData Level(int extraLives, int cost, bool skin = false) {
  CharacterLevelData d;
  d.AdditionalLives = extraLives;
  d.Cost = cost;
  d.IsSkin = skin;
  d.SkinColors.TopWearColor = engine::Color(1, 0.84f, 0);  // gold marks a skin
  return d;
}

// 26 entries: every one of the coin kind, 1 permanent and 3 restorable lives, five
// levels (+1 life at level 2, skin at 4 and 5); a test changes the ones it needs.
inline std::shared_ptr<CharacterStorage> SmallCatalogue() {
  auto s = std::make_shared<CharacterStorage>();
  for (int i = 0; i < kCharacterTypeCount; ++i) {
    CharacterConfig c;
    c.Type = static_cast<CharacterType>(i);
    c._unlockType = UnlockCharacterType::CanBuyCoinAndPurchase;
    c.UnlockCost = 1000;
    c.CountPermanentLives = 1;
    c.CountRestoreLives = 3;
    c.DefaultSkinColors.TopWearColor = engine::Color(0, 0, 1);
    c.UpgradeData = {Level(0, 100), Level(1, 200), Level(0, 300), Level(0, 400, true), Level(0, 0, true)};
    s->Storage.push_back(c);
  }
  return s;
}

class CharactersTest : public ::testing::Test {
 protected:
  static constexpr int64_t kStartUnixSeconds = 1'780'000'000;  // 2026

  static UnlockRecorder& Recorder() {
    static std::shared_ptr<UnlockRecorder> recorder = [] {
      auto r = std::make_shared<UnlockRecorder>();
      Analytics::RegisterPrimaryProvider(r);
      return r;
    }();
    return *recorder;
  }

  void SetUp() override {
    Tarnwick::Clock::SetDeviceClockForTests([this] { return unixMicros; });
    engine::DeviceUptime::SetSourceForTests([this] { return uptime; });
    Recorder().unlocks.clear();
    CharacterConfig::SetIPhoneForTests(false);
    catalogue = SmallCatalogue();
  }
  void TearDown() override {
    CharactersManager::ResetForTests();
    CharacterStorage::SetInstance(nullptr);
    CharacterConfig::SetIPhoneForTests(std::nullopt);
    Tarnwick::Clock::SetDeviceClockForTests(nullptr);
    engine::DeviceUptime::SetSourceForTests(nullptr);
  }

  // Installs the catalogue as the test left it and loads the characters.
  void Init() {
    CharacterStorage::SetInstance(catalogue);
    CharactersManager::Init();
  }
  // As a new process would: the managers go, the files stay.
  void Restart() {
    CharactersManager::ResetForTests();
    CharactersManager::Init();
  }
  CharacterConfig& Entry(CharacterType t) { return catalogue->Storage[static_cast<size_t>(t)]; }

  // Wall clock and uptime move together, as on a device that stays awake.
  void Pass(double seconds) {
    unixMicros += static_cast<int64_t>(seconds * 1e6);
    uptime += seconds;
  }
  // One global tick after one second.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      Pass(1);
      GlobalTimer::Tick.Raise();
    }
  }
  std::string File(const std::string& name) const { return app.dataDir() + "/Data/" + name; }

  int64_t unixMicros = kStartUnixSeconds * 1'000'000;
  double uptime = 1000;
  std::shared_ptr<CharacterStorage> catalogue;
  testing_support::HeadlessApp app;
};

}  // namespace characters_test
