/*
 * Gives shop tests a fixture that records what the shop does as plain strings and lets a test move
 * time by hand. SetUp hooks lambdas that read the fixture's fields into process-wide state (both
 * clocks, MetaHooks, ShopSeams) and resets the shop's managers, so a test changes a field and the
 * shop sees it at its next question. TearDown takes those lambdas out again, because they point
 * into a fixture that is about to die.
 */
#pragma once
// A headless app with hand-driven clocks (device time and uptime move together, one
// global tick per second), recorded analytics and milestones, and fake boosters,
// characters and offer popups behind the shop's seams.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Clock.h"
#include "core/GlobalTimer.h"
#include "core/PlayerData.h"
#include "engine/Platform.h"
#include "meta/MetaHooks.h"
#include "meta/shop/CinemaController.h"
#include "meta/shop/PurchaseManager.h"
#include "meta/shop/PushWindowsManager.h"
#include "meta/shop/RateUs.h"
#include "meta/shop/ShopSeams.h"
#include "platform/analytics/MilestoneTracker.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/IAnalytics.h"
#include "support/TestSupport.h"

namespace shop_test {

using Strings = std::vector<std::string>;

// Each event as "name" or "name(key=value,...)" in parameter order.
class EventLog : public IAnalytics {
 public:
  void SendCustomEvent(const std::string& name, const AnalyticsParams* param) override {
    std::string s = name;
    // A null param gives the bare name, while an empty map gives "name()", so a test can tell the
    // two apart.
    if (param) {
      s += "(";
      bool first = true;
      for (const auto& [key, value] : *param) {
        if (!first) s += ",";
        first = false;
        s += key + "=";
        std::visit(
            [&](const auto& v) {
              // The generic lambda is compiled for each alternative of the variant, so a new kind
              // of value must be a string or something std::to_string takes.
              if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                s += v;
              else
                s += std::to_string(v);
            },
            value);
      }
      s += ")";
    }
    events.push_back(s);
  }
  // Empties the log as it returns it, so the next Take shows just what came in between.
  Strings Take() { return std::exchange(events, {}); }
  Strings events;
};

class MilestoneLog : public IAttributionTracker {
 public:
  void Initialize(const std::string&) override {}
  void TrackEvent(const std::string& milestone, const std::string&) override { sent.push_back(milestone); }
  Strings Take() { return std::exchange(sent, {}); }
  Strings sent;
};

class ShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The static runs its initialiser once per process, so the provider is registered a single
    // time and its log is cleared for each test instead.
    static std::shared_ptr<EventLog> shared = [] {
      auto log = std::make_shared<EventLog>();
      Analytics::RegisterProvider(log);
      return log;
    }();
    analytics = shared;
    analytics->events.clear();
    MilestoneTracker::SetTracker(milestones);
    engine::DeviceUptime::SetSourceForTests([this] { return uptime; });
    Tarnwick::Clock::SetDeviceClockForTests([this] { return nowMicros; });

    MetaHooks::Get() = {};
    MetaHooks::Get().IsTutorialOver = [this] { return tutorialOver; };
    ShopSeams& seams = ShopSeams::Get();
    seams = {};
    seams.AddVipBooster = [this] { calls.push_back("AddVip"); };
    seams.RemoveVipBooster = [this] { calls.push_back("RemoveVip"); };
    seams.AddSpecialOfferBooster = [this] { calls.push_back("AddSpecialOffer"); };
    // operator[] adds a missing character as false, so characters count as locked until a test or
    // the unlock seam says otherwise.
    seams.IsCharacterAvailable = [this](CharacterType t) { return available[t]; };
    seams.SetCharacterAvailable = [this](CharacterType t) {
      available[t] = true;
      calls.push_back("Unlock " + CharacterTypeName(t));
    };
    seams.SetVipCharactersAvailable = [this](bool v) {
      calls.push_back(v ? "VipCharacters on" : "VipCharacters off");
    };
    seams.OpenOfferPopup = [this](int type) { opened.push_back(type); };
    seams.IsMainPageOpen = [this] { return mainPageOpen; };
    seams.IsPopupStackEmpty = [this] { return popupStackEmpty; };

    PurchaseManager::ResetForTests();
    CinemaController::ResetForTests();
    RateUs::ResetForTests();
    PushWindowsManager::WaitingPopups.clear();
    PlayerData::SetCoins(1000);
  }
  void TearDown() override {
    CinemaController::ResetForTests();
    RateUs::ResetForTests();
    MetaHooks::Get() = {};
    ShopSeams::Get() = {};
    engine::DeviceUptime::SetSourceForTests(nullptr);
    Tarnwick::Clock::SetDeviceClockForTests(nullptr);
  }

  // Both clocks move on by whole seconds, one global tick per second.
  void Advance(int seconds) {
    // The clocks move before the tick, so whatever listens to the tick reads the new second.
    // Advance(3) ticks at +1, +2 and +3 seconds.
    for (int i = 0; i < seconds; ++i) {
      nowMicros += 1'000'000;
      uptime += 1;
      GlobalTimer::Tick();
    }
  }
  // Seconds from the device's now to t.
  double SecondsTo(Tarnwick::DateTime t) const {
    // Ticks are 100 ns each, so 25,000,000 ticks ahead gives 2.5; a time already past gives a
    // negative number.
    return static_cast<double>(t.Ticks - Tarnwick::Clock::LocalNow().Ticks) / 1e7;
  }

  testing_support::HeadlessApp app;
  std::shared_ptr<EventLog> analytics;
  std::shared_ptr<MilestoneLog> milestones = std::make_shared<MilestoneLog>();
  double uptime = 5000;
  int64_t nowMicros = int64_t{1'767'000'000} * 1'000'000;  // a day in December 2025
  bool tutorialOver = true;
  bool mainPageOpen = false;
  bool popupStackEmpty = true;
  std::map<CharacterType, bool> available;
  Strings calls;
  std::vector<int> opened;
};

}  // namespace shop_test
