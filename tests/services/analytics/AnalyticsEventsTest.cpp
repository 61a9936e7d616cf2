/*
 * Drives the analytics event methods through a table of expected names and typed parameters, then
 * tests how events are handed to the registered services. An event method fills one shared
 * parameter set and lends its address to the services in registration order, or passes null when
 * the event has no parameters. Recording services keep what they received for comparison. The
 * later tests cover the edges of that path: no service, a failing service, one registered twice,
 * and one that sends another event while still handling the first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "RecordingProvider.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsEvents.h"
#include "support/TestSupport.h"

namespace analytics_test {
namespace {

// One row of the table: how to send an event and what a service must receive for it. The tests
// loop over these rows, so an added event method needs a row here and the new total in the checks
// that expect 56.
struct EventCase {
  const char* name;
  // Takes no arguments: each lambda has its sample values built in, and the same values are
  // repeated in params.
  std::function<void()> send;
  // False means the service gets a null pointer. It is a field of its own because an empty params
  // list could also mean a set with nothing in it.
  bool hasParams;
  std::vector<AnalyticsParams::Entry> params;  // key, exact type and value, in order
};

// Every event with its name and its parameters' keys, kinds and order, as the analytics
// side stores them. Values are distinct per place so a swapped argument shows.
const std::vector<EventCase>& Table() {
  // Integers are written int32_t{10} and texts as std::string so that AnalyticsValue holds exactly
  // the intended kind; a bare literal could pick another one. The numbers follow the argument's
  // place, 10 for the first, 11 for the second and 12 for the third, so CinemaRewardClaimed(10,
  // "reward-v", 12) shows up a swapped index and count. 11.25 and 10.25 have exact binary forms,
  // so they can be compared with plain equality.
  static const std::vector<EventCase> table = {
      {"level_loaded",
       [] { AnalyticsEvents::LevelLoaded(10); },
       true,
       {{"levelindex", AnalyticsValue(int32_t{10})}}},
      {"player_death",
       [] { AnalyticsEvents::PlayerDeath(10, 11.25, "position-v"); },
       true,
       {{"levelindex", AnalyticsValue(int32_t{10})},
        {"percent", AnalyticsValue(11.25)},
        {"position", AnalyticsValue(std::string("position-v"))}}},
      {"once_level_completed",
       [] { AnalyticsEvents::OnceLevelCompleted(10, 11); },
       true,
       {{"levelindex", AnalyticsValue(int32_t{10})}, {"attempts", AnalyticsValue(int32_t{11})}}},
      {"level_completed",
       [] { AnalyticsEvents::LevelCompleted(10, 11); },
       true,
       {{"levelindex", AnalyticsValue(int32_t{10})}, {"attempts", AnalyticsValue(int32_t{11})}}},
      {"level_failed",
       [] { AnalyticsEvents::LevelFailed(10, 11); },
       true,
       {{"levelindex", AnalyticsValue(int32_t{10})}, {"attempts", AnalyticsValue(int32_t{11})}}},
      {"level_paused",
       [] { AnalyticsEvents::LevelPaused(10); },
       true,
       {{"levelindex", AnalyticsValue(int32_t{10})}}},
      {"player_restart",
       [] { AnalyticsEvents::PlayerRestart(10); },
       true,
       {{"levelindex", AnalyticsValue(int32_t{10})}}},
      {"level_manual_exit",
       [] { AnalyticsEvents::LevelManualExit(10, 11); },
       true,
       {{"levelindex", AnalyticsValue(int32_t{10})}, {"attempts", AnalyticsValue(int32_t{11})}}},
      {"purchase_completed",
       [] { AnalyticsEvents::PurchaseCompleted("packname-v"); },
       true,
       {{"packname", AnalyticsValue(std::string("packname-v"))}}},
      {"interstitial_shown", [] { AnalyticsEvents::InterstitialShown(); }, false, {}},
      {"video_watched",
       [] { AnalyticsEvents::VideoWatched("reason-v"); },
       true,
       {{"reason", AnalyticsValue(std::string("reason-v"))}}},
      {"video_skipped", [] { AnalyticsEvents::VideoSkipped(); }, false, {}},
      {"video_failed",
       [] { AnalyticsEvents::VideoFailed("reason-v"); },
       true,
       {{"reason", AnalyticsValue(std::string("reason-v"))}}},
      {"coins_spent",
       [] { AnalyticsEvents::CoinsSpent(10, "reason-v"); },
       true,
       {{"count", AnalyticsValue(int32_t{10})}, {"reason", AnalyticsValue(std::string("reason-v"))}}},
      {"coins_received",
       [] { AnalyticsEvents::CoinsReceived(10, "reason-v"); },
       true,
       {{"count", AnalyticsValue(int32_t{10})}, {"reason", AnalyticsValue(std::string("reason-v"))}}},
      {"character_selected",
       [] { AnalyticsEvents::CharacterSelected("charactertype-v"); },
       true,
       {{"charactertype", AnalyticsValue(std::string("charactertype-v"))}}},
      {"character_unlocked",
       [] { AnalyticsEvents::CharacterUnlocked("charactertype-v", "reason-v"); },
       true,
       {{"charactertype", AnalyticsValue(std::string("charactertype-v"))},
        {"reason", AnalyticsValue(std::string("reason-v"))}}},
      {"character_level_changed",
       [] { AnalyticsEvents::CharacterLevelChanged("charactertype-v"); },
       true,
       {{"charactertype", AnalyticsValue(std::string("charactertype-v"))}}},
      {"back_pressed",
       [] { AnalyticsEvents::BackPressed("window-v"); },
       true,
       {{"window", AnalyticsValue(std::string("window-v"))}}},
      {"popup_opened",
       [] { AnalyticsEvents::PopupOpened("type-v"); },
       true,
       {{"type", AnalyticsValue(std::string("type-v"))}}},
      {"sound_changed", [] { AnalyticsEvents::SoundChanged(true); }, true, {{"ison", AnalyticsValue(true)}}},
      {"music_changed", [] { AnalyticsEvents::MusicChanged(true); }, true, {{"ison", AnalyticsValue(true)}}},
      {"double_coins_booster_started",
       [] { AnalyticsEvents::DoubleCoinsBoosterStarted(10); },
       true,
       {{"duartion", AnalyticsValue(int32_t{10})}}},
      {"double_coins_booster_ended", [] { AnalyticsEvents::DoubleCoinsBoosterEnded(); }, false, {}},
      {"social_link_click",
       [] { AnalyticsEvents::SocialLinkClick("type-v"); },
       true,
       {{"type", AnalyticsValue(std::string("type-v"))}}},
      {"sharing", [] { AnalyticsEvents::Sharing(10); }, true, {{"reward", AnalyticsValue(int32_t{10})}}},
      {"mission_reward_claimed", [] { AnalyticsEvents::MissionRewardClaimed(); }, false, {}},
      {"mission_skipped",
       [] { AnalyticsEvents::MissionSkipped("type-v"); },
       true,
       {{"type", AnalyticsValue(std::string("type-v"))}}},
      {"chest_opened",
       [] { AnalyticsEvents::ChestOpened("type-v"); },
       true,
       {{"type", AnalyticsValue(std::string("type-v"))}}},
      {"chest_reward_claimed",
       [] { AnalyticsEvents::ChestRewardClaimed("reward-v", 11); },
       true,
       {{"reward", AnalyticsValue(std::string("reward-v"))}, {"count", AnalyticsValue(int32_t{11})}}},
      {"cinema_reward_claimed",
       [] { AnalyticsEvents::CinemaRewardClaimed(10, "reward-v", 12); },
       true,
       {{"rewardindex", AnalyticsValue(int32_t{10})},
        {"reward", AnalyticsValue(std::string("reward-v"))},
        {"count", AnalyticsValue(int32_t{12})}}},
      {"daily_bonus_claimed",
       [] { AnalyticsEvents::DailyBonusClaimed(10); },
       true,
       {{"dayindex", AnalyticsValue(int32_t{10})}}},
      {"special_offer_shown", [] { AnalyticsEvents::SpecialOfferShown(); }, false, {}},
      {"starter_pack_shown",
       [] { AnalyticsEvents::StarterPackShown("packtype-v"); },
       true,
       {{"packtype", AnalyticsValue(std::string("packtype-v"))}}},
      {"loading_started", [] { AnalyticsEvents::LoadingStarted(); }, false, {}},
      {"loading_finished",
       [] { AnalyticsEvents::LoadingFinished(10.25); },
       true,
       {{"time", AnalyticsValue(10.25)}}},
      {"first_launched", [] { AnalyticsEvents::FirstLaunched(); }, false, {}},
      {"tutorial_slide_1_opened", [] { AnalyticsEvents::TutorialSlide1Opened(); }, false, {}},
      {"tutorial_slide_1_next_pressed",
       [] { AnalyticsEvents::TutorialSlide1NextPressed(10.25); },
       true,
       {{"time", AnalyticsValue(10.25)}}},
      {"tutorial_slide_2_opened", [] { AnalyticsEvents::TutorialSlide2Opened(); }, false, {}},
      {"tutorial_slide_2_next_pressed",
       [] { AnalyticsEvents::TutorialSlide2NextPressed(10.25); },
       true,
       {{"time", AnalyticsValue(10.25)}}},
      {"tutorial_slide_3_opened", [] { AnalyticsEvents::TutorialSlide3Opened(); }, false, {}},
      {"tutorial_slide_3_next_pressed",
       [] { AnalyticsEvents::TutorialSlide3NextPressed(10.25); },
       true,
       {{"time", AnalyticsValue(10.25)}}},
      {"tutorial_subscription_opened", [] { AnalyticsEvents::TutorialSubscriptionOpened(); }, false, {}},
      {"tutorial_subscription_subscribe_pressed",
       [] { AnalyticsEvents::TutorialSubscriptionSubscribePressed(10.25); },
       true,
       {{"time", AnalyticsValue(10.25)}}},
      {"tutorial_subscription_close_pressed",
       [] { AnalyticsEvents::TutorialSubscriptionClosePressed(10.25); },
       true,
       {{"time", AnalyticsValue(10.25)}}},
      {"game_plus_unlocked", [] { AnalyticsEvents::GamePlusUnlocked(); }, false, {}},
      {"game_plus_enter", [] { AnalyticsEvents::GamePlusEnter(); }, false, {}},
      {"game_plus_leaved",
       [] { AnalyticsEvents::GamePlusLeaved(10); },
       true,
       {{"currentlevel", AnalyticsValue(int32_t{10})}}},
      {"game_plus_start_level",
       [] { AnalyticsEvents::GamePlusStartLevel(10); },
       true,
       {{"currentlevel", AnalyticsValue(int32_t{10})}}},
      {"game_plus_character_changed",
       [] { AnalyticsEvents::GamePlusCharacterChanged("charactertype-v"); },
       true,
       {{"charactertype", AnalyticsValue(std::string("charactertype-v"))}}},
      {"game_plus_dead",
       [] { AnalyticsEvents::GamePlusDead(10, 11.25); },
       true,
       {{"currentlevel", AnalyticsValue(int32_t{10})}, {"percent", AnalyticsValue(11.25)}}},
      {"game_plus_video_revival",
       [] { AnalyticsEvents::GamePlusVideoRevival(10, 11.25); },
       true,
       {{"currentlevel", AnalyticsValue(int32_t{10})}, {"percent", AnalyticsValue(11.25)}}},
      {"game_plus_level_completed",
       [] { AnalyticsEvents::GamePlusLevelCompleted(10); },
       true,
       {{"levelindex", AnalyticsValue(int32_t{10})}}},
      {"game_plus_finished", [] { AnalyticsEvents::GamePlusFinished(); }, false, {}},
      {"leaderboard_opened", [] { AnalyticsEvents::LeaderboardOpened(); }, false, {}},
  };
  return table;
}

TEST(AnalyticsEvents, TableHasEveryEventOnce) {
  // A set drops repeats. A row pasted twice in place of another would still give 56 rows but 55
  // names, so both sizes are needed.
  EXPECT_EQ(Table().size(), 56u);
  std::set<std::string> names;
  for (const EventCase& c : Table()) names.insert(c.name);
  EXPECT_EQ(names.size(), 56u);
}

TEST(AnalyticsEvents, EachMethodSendsItsNameAndTypedParametersInOrder) {
  auto provider = std::make_shared<RecordingProvider>();
  Analytics::RegisterProvider(provider);
  for (const EventCase& c : Table()) {
    // Clearing first makes events[0] the one sent by this row, and a method that sends twice is
    // caught by the count of 1.
    provider->events.clear();
    c.send();
    ASSERT_EQ(provider->events.size(), 1u) << c.name;
    const Received& r = provider->events[0];
    EXPECT_EQ(r.name, c.name);
    if (!c.hasParams) {
      EXPECT_EQ(r.lent, nullptr) << c.name << ": no parameters means no set, not an empty one";
      continue;
    }
    // The set is dereferenced below, so a missing one has to stop the test here.
    ASSERT_TRUE(r.params.has_value()) << c.name;
    // This compares addresses, not contents: for these plain sends the pointer a service gets must
    // be the shared set itself.
    EXPECT_EQ(r.lent, &AnalyticsEvents::SharedParams()) << c.name;
    // An ASSERT, because the loop indexes Items() up to the expected size; a shorter set would be
    // read past its end.
    ASSERT_EQ(r.params->Count(), c.params.size()) << c.name;
    for (size_t i = 0; i < c.params.size(); ++i) {
      const auto& [key, value] = r.params->Items()[i];
      EXPECT_EQ(key, c.params[i].first) << c.name;
      // variant equality compares the kind as well: an int sent as double fails here.
      EXPECT_EQ(value.index(), c.params[i].second.index()) << c.name << " " << key;
      EXPECT_EQ(value, c.params[i].second) << c.name << " " << key;
    }
  }
}

TEST(AnalyticsEvents, WithoutAProviderEveryEventIsDroppedWithAWarning) {
  testing_support::LogCapture log;
  // This test registers no service before the loop, so each of the 56 rows must leave one warning
  // and still return.
  for (const EventCase& c : Table()) c.send();
  EXPECT_EQ(
      log.Count("[Analytics] Аналитика не инициализирована!", static_cast<int>(engine::LogType::Warning)),
      56);

  // The first tutorial step registers the primary service; from then on events arrive.
  auto primary = std::make_shared<RecordingProvider>();
  // The factory lets the registry make the service later; the first tutorial step calls it because
  // no service exists yet. The lambda holds a copy of the shared pointer, so the test and the
  // registry look at the same object.
  Analytics::SetPrimaryProviderFactory([primary] { return primary; });
  Analytics::SetTutorialStep(0);
  EXPECT_EQ(primary->steps, std::vector<int>{0});
  AnalyticsEvents::LoadingStarted();
  ASSERT_EQ(primary->events.size(), 1u);
  EXPECT_EQ(primary->events[0].name, "loading_started");
}

TEST(AnalyticsEvents, TutorialStepsReachOnlyThePrimaryService) {
  auto primary = std::make_shared<RecordingProvider>();
  auto secondary = std::make_shared<RecordingProvider>();
  // One service goes in as primary and the other as a plain one. The step numbers 3 and 8 must
  // arrive at the first alone, in the order they were set.
  Analytics::RegisterPrimaryProvider(primary);
  Analytics::RegisterProvider(secondary);
  Analytics::SetTutorialStep(3);
  Analytics::SetTutorialStep(8);
  EXPECT_EQ(primary->steps, (std::vector<int>{3, 8}));
  EXPECT_TRUE(secondary->steps.empty());
  EXPECT_EQ(Analytics::ProviderCount(), 2u) << "no extra primary is made when services exist";
}

TEST(AnalyticsEvents, ParameterlessEventLeavesTheSharedSetAlone) {
  auto provider = std::make_shared<RecordingProvider>();
  Analytics::RegisterProvider(provider);
  // Leaves count = 300 and a reason in the shared set, which the parameterless event after it must
  // neither send nor clear.
  AnalyticsEvents::CoinsSpent(300, "LevelRestart");
  AnalyticsEvents::VideoSkipped();
  EXPECT_EQ(provider->events[1].lent, nullptr);
  const AnalyticsValue* count = AnalyticsEvents::SharedParams().Find("count");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(*count, AnalyticsValue(int32_t{300}));
  // The next event with parameters clears the set first: nothing stale is carried over.
  AnalyticsEvents::LevelLoaded(4);
  // CoinsSpent left two entries and LevelLoaded adds one under a different key, so without the
  // clearing the count would be 3.
  EXPECT_EQ(provider->events[2].params->Count(), 1u);
}

TEST(AnalyticsEvents, FanOutGoesToEveryServiceInOrderAndTwiceWhenRegisteredTwice) {
  std::vector<std::string> order;
  // Writes its name and the event to a list that belongs to the test. Both services hold a
  // reference to that one list, so the order of calls across them can be read from it.
  struct Named : IAnalytics {
    Named(std::vector<std::string>& o, std::string n) : order(o), name(std::move(n)) {}
    void SendCustomEvent(const std::string& e, const AnalyticsParams*) override {
      order.push_back(name + ":" + e);
    }
    std::vector<std::string>& order;
    std::string name;
  };
  auto a = std::make_shared<Named>(order, "a");
  auto b = std::make_shared<Named>(order, "b");
  Analytics::RegisterProvider(a);
  Analytics::RegisterProvider(b);
  // The same object is registered a second time on purpose: duplicates are kept, so it is called
  // once per registration, at that registration's place in the order.
  Analytics::RegisterProvider(a);
  AnalyticsEvents::GamePlusEnter();
  EXPECT_EQ(order, (std::vector<std::string>{"a:game_plus_enter", "b:game_plus_enter", "a:game_plus_enter"}));
}

TEST(AnalyticsEvents, FailingServiceIsLoggedAndDoesNotStopTheOthersOrTheGame) {
  // A service that fails on each call. It is registered first, so the healthy one is reached only
  // if the exception is caught and the sending goes on.
  struct Throwing : IAnalytics {
    void SendCustomEvent(const std::string&, const AnalyticsParams*) override {
      throw std::runtime_error("sdk down");
    }
  };
  auto after = std::make_shared<RecordingProvider>();
  Analytics::RegisterProvider(std::make_shared<Throwing>());
  Analytics::RegisterProvider(after);
  testing_support::LogCapture log;
  EXPECT_NO_THROW(AnalyticsEvents::LevelCompleted(2, 1));
  EXPECT_EQ(after->events.size(), 1u);
  EXPECT_EQ(log.Count("sdk down", static_cast<int>(engine::LogType::Error)), 1);
}

TEST(AnalyticsEvents, EventSentFromInsideAServiceDoesNotClobberTheOneBeingRead) {
  // Sends a second event while handling level_failed. The inner event is coins_received, which
  // doesn't match the condition, so the nesting stops at one level.
  struct Nested : IAnalytics {
    void SendCustomEvent(const std::string& e, const AnalyticsParams* p) override {
      if (e == "level_failed") AnalyticsEvents::CoinsReceived(50, "FromLevel");
      // The copy is taken after the inner send has returned, so it shows whether that send
      // overwrote the set lent to the outer event. Storing a copy also keeps it from changing with
      // later events.
      if (p) seen.push_back(*p);
    }
    std::vector<AnalyticsParams> seen;
  };
  auto nested = std::make_shared<Nested>();
  Analytics::RegisterProvider(nested);
  AnalyticsEvents::LevelFailed(6, 3);
  // Sending level_failed calls the service, which sends coins_received and is called again. The
  // inner call stores first, so seen[0] is coins_received with count and reason, and seen[1] is
  // level_failed with levelindex and attempts.
  ASSERT_EQ(nested->seen.size(), 2u);
  // The inner event was read first; the outer still sees its own parameters afterwards.
  EXPECT_NE(nested->seen[0].Find("reason"), nullptr);
  ASSERT_NE(nested->seen[1].Find("levelindex"), nullptr);
  EXPECT_EQ(*nested->seen[1].Find("levelindex"), AnalyticsValue(int32_t{6}));
  // level_failed has no reason, so finding one here would mean that entries of the inner event
  // leaked into the outer set.
  EXPECT_EQ(nested->seen[1].Find("reason"), nullptr);
}

}  // namespace
}  // namespace analytics_test
