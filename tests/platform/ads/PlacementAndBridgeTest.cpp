/*
 * Checks three layers of the ads code with fakes around them: the per-placement limits and
 * counters, the static Qorvant bridge to the Android plug-in, and the mediator that listens to
 * Qorvant's events. Values put in FakeRemote reach AdvertisementData through RemoteData, while
 * calls that Qorvant makes end up as text in RecordingBridge and its failure events as text in
 * seen. The remote table, platform, device clock, event handlers and analytics recorder are shared
 * by the process, so the tests set up what they rely on, and the platform, clock and handlers are
 * reset at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "core/Clock.h"
#include "core/PrefsSerializer.h"
#include "core/RemoteData.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "platform/ads/AdvertisementData.h"
#include "platform/ads/Qorvant.h"
#include "platform/ads/QorvantMediator.h"
#include "support/TestSupport.h"

namespace {

using namespace ads_test;
using engine::RuntimePlatform;
using QorvantAD::Qorvant;

class FakeRemote : public RemoteSettingsService {
 public:
  // A missing key gives nullopt instead of 0, because 0 is a real limit: it refuses every request
  // for its placement.
  std::optional<int32_t> GetInt(const std::string& key) const override {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void FetchNow() override {}
  std::map<std::string, int32_t> values;
};

class PlacementTest : public ::testing::Test {
 protected:
  void SetUp() override { RemoteData::SetService(remote); }
  testing_support::HeadlessApp app;
  std::shared_ptr<FakeRemote> remote = std::make_shared<FakeRemote>();
};

// The remote table keeps its last values for the process, so each test names the values
// it needs.
TEST_F(PlacementTest, LimitsWhenMadeAndAfterTheRemoteSettings) {
  AdvertisementData data;
  std::vector<int32_t> made, fromRemote;
  for (int t = 0; t < kAdsTagCount; ++t) made.push_back(data.Limit(static_cast<AdsTag>(t)));
  EXPECT_EQ(made, (std::vector<int32_t>{4, 3, 3, 3, 3, 5, 5, 99, 5, 10, 99}));
  // Distinct values show which setting feeds which placement.
  remote->values = {{"LimitAdsAfterFinish", 31},        {"LimitAdsAfterFinishLevel", 32},
                    {"LimitCheckpointVideoReward", 33}, {"LimitSplashVideoReward", 34},
                    {"LimitDailyBonusVideoReward", 35}, {"LimitShopVideoReward", 36},
                    {"LimitDoubleCoins", 37},           {"PageChangesBetweenInterstitial", 38},
                    {"DelayRewardVideoMenuSec", 300}};
  // Order matters: Initialize fills the table from the service, and Init then copies the table
  // into the limits. Positions 7, 9 and 10 keep 99, 10 and 99 because none of the settings above
  // feeds them, while PageChangesBetweenInterstitial replaces the 5 at position 8 with 38.
  RemoteData::Initialize();
  data.Init();
  for (int t = 0; t < kAdsTagCount; ++t) fromRemote.push_back(data.Limit(static_cast<AdsTag>(t)));
  EXPECT_EQ(fromRemote, (std::vector<int32_t>{31, 32, 33, 34, 35, 36, 37, 99, 38, 10, 99}));
  EXPECT_EQ(AdvertisementData::TimeDelayRewardMenu, 300);

  // An update from the service reaches the table; counters are kept.
  data.CanAdsShow(AdsTag::shop);
  remote->values["LimitShopVideoReward"] = 7;
  remote->values["DelayRewardVideoMenuSec"] = 60;
  RemoteData::Initialize();  // the fresh values, without telling anyone
  EXPECT_EQ(data.Limit(AdsTag::shop), 36);
  // Until this call the object keeps its own copy of the limits, so shop stays at 36 though the
  // service already gives 7. The shop counter of 1 from the request above survives the change.
  RemoteData::Update();  // the service's notice
  EXPECT_EQ(data.Limit(AdsTag::shop), 7);
  EXPECT_EQ(data.Counter(AdsTag::shop), 1);
  EXPECT_EQ(AdvertisementData::TimeDelayRewardMenu, 60);
}

TEST_F(PlacementTest, EveryNthRequestIsAllowedAndZeroNeverIs) {
  remote->values["LimitCheckpointVideoReward"] = 3;
  remote->values["LimitShopVideoReward"] = 0;
  RemoteData::Initialize();
  AdvertisementData data;
  data.Init();
  std::vector<int> allowed;
  // With a limit of 3 the counter goes 1, 2 and then back to 0 as the third request is allowed;
  // requests 4 to 6 repeat that, and the seventh leaves it at 1.
  for (int i = 1; i <= 7; ++i)
    if (data.CanAdsShow(AdsTag::checkpoint)) allowed.push_back(i);
  EXPECT_EQ(allowed, (std::vector<int>{3, 6}));
  EXPECT_EQ(data.Counter(AdsTag::checkpoint), 1);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(data.CanAdsShow(AdsTag::shop));
  EXPECT_EQ(data.Counter(AdsTag::shop), 4) << "refused requests are still counted";
  EXPECT_EQ(data.Counter(AdsTag::chest), 0) << "placements count apart";

  data.IsDisabled = true;
  // If these two requests were counted, the counter would go from 1 to the limit of 3 and the
  // second would be allowed. Both being refused shows that the switch overrides the count.
  EXPECT_FALSE(data.CanAdsShow(AdsTag::checkpoint));
  EXPECT_FALSE(data.CanAdsShow(AdsTag::checkpoint));
  EXPECT_EQ(data.Counter(AdsTag::checkpoint), 1) << "switched off: not counted";
}

TEST_F(PlacementTest, PreferencesAreSeededThenRead) {
  remote->values["DelayRewardVideoMenuSec"] = 300;
  RemoteData::Initialize();
  {
    AdvertisementData first;
    first.Init();
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("SplashReward"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("DisableAds"));
    // The fallback differs from MinValue, so this passes only if Init really stored a date and the
    // read found it.
    EXPECT_EQ(PrefsSerializer::Load<Tarnwick::DateTime>("SplashReward", {123, {}}),
              Tarnwick::DateTime::MinValue());
    EXPECT_TRUE(first.CanShowRewardMenu()) << "the zero date lies far in the past";
    first.SaveLastShowRewardVideoSplash();
    EXPECT_FALSE(first.CanShowRewardMenu());
  }
  PrefsSerializer::Save("DisableAds", true);
  AdvertisementData second;
  second.Init();
  EXPECT_TRUE(second.IsDisabled);
  EXPECT_NE(second.LastAdsView, Tarnwick::DateTime::MinValue());
  // More than the delay must pass, strictly.
  const int64_t t0 = 1'800'000'000'000'000;
  auto at = [&](int64_t seconds) {
    Tarnwick::Clock::SetDeviceClockForTests([=] { return t0 + seconds * 1'000'000; });
  };
  at(0);
  // Saving at t0 replaces the date taken from the real clock. At 300 seconds the elapsed time
  // equals the delay and is refused; at 301 it exceeds it.
  second.SaveLastShowRewardVideoSplash();
  at(300);
  EXPECT_FALSE(second.CanShowRewardMenu());
  at(301);
  EXPECT_TRUE(second.CanShowRewardMenu());
  Tarnwick::Clock::SetDeviceClockForTests(nullptr);
}

TEST_F(PlacementTest, TheDebugLineListsCountersThenLimits) {
  // Init is not called, so the line shows the built-in limits and not what an earlier test left in
  // the remote table.
  AdvertisementData data;
  EXPECT_EQ(data.PrintAdsParams("x"), "") << "off unless switched on";
  AdvertisementData::DebugLog = true;
  data.CanAdsShow(AdsTag::checkpoint);
  EXPECT_EQ(
      data.PrintAdsParams("ShowAds"),
      "AdsManager [ShowAds] CurrentAdsParams: 0 0 1 0 0 0 0 0 0 0 0\tAdsParams: 4 3 3 3 3 5 5 99 5 10 99");
  AdvertisementData::DebugLog = false;
}

// The Android class bridge, recorded.
class RecordingBridge : public QorvantAD::IAndroidBridge {
 public:
  std::string CurrentActivity() override { return "activity"; }
  std::string CallStatic(const std::string& cls, const std::string& method,
                         const std::vector<std::string>& args) override {
    // Leaves out the class name for the wrapper only, so a call to another class would show up
    // with its prefix.
    std::string line = (cls == Qorvant::WrapperClass ? "" : cls + ".") + method + "(";
    for (size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + args[i];
    calls.push_back(line + ")");
    auto it = answers.find(method);
    return it == answers.end() ? "" : it->second;
  }
  // Runs the action at once on the calling thread, so what it does is recorded right after the
  // runOnUiThread line.
  void RunOnUiThread(const std::string& activity, std::function<void()> action) override {
    calls.push_back("runOnUiThread " + activity);
    action();
  }
  Strings calls;
  std::map<std::string, std::string> answers;
};

class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Qorvant::ResetForTests();
    Qorvant::SetAndroidBridge(bridge);
    Qorvant::interstitialADLoadFail.Add(
        [this](std::string s, std::string r) { seen.push_back("loadFail " + s + "|" + r); });
    Qorvant::splashPresentFail.Add(
        [this](std::string s, std::string r) { seen.push_back("splashFail " + s + "|" + r); });
    Qorvant::bannerLoadFailed.Add(
        [this](std::string s, std::string r) { seen.push_back("bannerFail " + s + "|" + r); });
    Qorvant::rewardVideoADPresentFail.Add([this](std::string r) { seen.push_back("videoFail " + r); });
    Events().Take();
  }
  void TearDown() override {
    // The handlers added in SetUp capture this fixture and Qorvant's events are static, so they
    // must be reset before the fixture goes away.
    Qorvant::ResetForTests();
    engine::Platform::ClearCurrentForTests();
  }
  testing_support::HeadlessApp app;
  std::shared_ptr<RecordingBridge> bridge = std::make_shared<RecordingBridge>();
  Strings seen;
};

TEST_F(BridgeTest, OnTheDesktopLoadsAndShowsReportUnsupportedAtOnceAndTheRestAnswerEmpty) {
  const std::string r = "unsupported runtime platform for Qorvant plugin";
  Qorvant::init("app", "chan");
  Qorvant::loadInterstitial("s1");
  Qorvant::showSplash("s2");
  Qorvant::showRewardVideoAD();
  Qorvant::loadAndPresentBanner("s3", Qorvant::BANNER_SIZE::BANNER_SIZE_728_90, 1, 2);
  // Each failure arrives inside the call itself, so the list is complete and in call order without
  // waiting.
  EXPECT_EQ(seen,
            (Strings{"loadFail s1|" + r, "splashFail s2|" + r, "videoFail " + r, "bannerFail s3|" + r}));
  Qorvant::showInterstitial("s1");
  Qorvant::showBanner("s3");
  Qorvant::hideBanner("s3");
  Qorvant::removeAndDestroyBanner("s3");
  Qorvant::setPosition("s3", 1, 2);
  EXPECT_FALSE(Qorvant::isInterstitialAvaliable("s1"));
  EXPECT_FALSE(Qorvant::isRewardVideoADAvaliable());
  EXPECT_EQ(Qorvant::getDeviceScreenSize(), std::make_pair(0, 0));
  EXPECT_EQ(Qorvant::getChannelID(), "chan");
  EXPECT_TRUE(bridge->calls.empty()) << "nothing reaches the plug-in";
  engine::GameObject* receiver = engine::GameObject::Find("MVSDKServiceDelegate");
  ASSERT_NE(receiver, nullptr);
  EXPECT_NE(receiver->GetComponent<Qorvant>(), nullptr);
  EXPECT_TRUE(Qorvant::EnsureReceiver()) << "already there";
}

TEST_F(BridgeTest, OnTheIPhoneNothingReachesThePluginAndNoFailureIsReported) {
  engine::Platform::SetCurrentForTests(RuntimePlatform::IPhonePlayer);
  Qorvant::init("app", "chan");
  Qorvant::loadInterstitial("s1");
  Qorvant::showRewardVideoAD();
  EXPECT_FALSE(Qorvant::isRewardVideoADAvaliable());
  EXPECT_EQ(Qorvant::getDeviceScreenSize(), std::make_pair(0, 0));
  EXPECT_EQ(Qorvant::getChannelID(), "chan");
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(bridge->calls.empty());
}

TEST_F(BridgeTest, OnAndroidCallsGoToTheWrapperWithTheActivityFirst) {
  engine::Platform::SetCurrentForTests(RuntimePlatform::Android);
  bridge->answers = {
      {"isVideoReady", "true"}, {"isInterstitialReady", "false"}, {"getScreenSize", "1080#1920"}};
  Qorvant::init("app", "chan");
  EXPECT_TRUE(Qorvant::isRewardVideoADAvaliable());
  EXPECT_FALSE(Qorvant::isInterstitialAvaliable("s1"));
  EXPECT_EQ(Qorvant::getDeviceScreenSize(), std::make_pair(1080, 1920));
  Qorvant::loadAndPresentBanner("b", Qorvant::BANNER_SIZE::BANNER_SIZE_480_60, 1, 2);  // refused
  Qorvant::loadAndPresentBanner("b", Qorvant::BANNER_SIZE::BANNER_SIZE_320_50, 1, 2);
  Qorvant::setPosition("b", 3, 4);  // refused
  Qorvant::showRewardVideoAD();
  // Only init goes through the UI thread. The 480_60 banner and setPosition leave no line here,
  // and the check on seen shows that refusing the banner raises no failure event either.
  EXPECT_EQ(bridge->calls, (Strings{"runOnUiThread activity", "init(activity,app,chan)", "isVideoReady()",
                                    "isInterstitialReady(activity,s1)", "getScreenSize(activity)",
                                    "loadAndPresentBanner(activity,b,1,2)", "showVideoAD(activity)"}));
  EXPECT_TRUE(seen.empty());
}

TEST_F(BridgeTest, PluginMessagesRaiseTheirEventsAndBadTextsAreReadSafely) {
  // Any instance will do as the receiver, because the events it raises are static and reach the
  // handlers from SetUp.
  Qorvant receiver;
  Strings clicks;
  Qorvant::splashADClick.Add([&](std::string s) { clicks.push_back(s); });
  // The text is cut at the first # only: "slot3#a#b" gives slot3 and "a#b", and a text without #
  // gives the slot and an empty reason.
  EXPECT_TRUE(receiver.ReceiveMessage("csInterstitialAdLoadDidFailForSlot", "slot1#no fill today"));
  EXPECT_TRUE(receiver.ReceiveMessage("csInterstitialAdLoadDidFailForSlot", "slot2"));
  EXPECT_TRUE(receiver.ReceiveMessage("csInterstitialAdLoadDidFailForSlot", "slot3#a#b"));
  EXPECT_TRUE(receiver.ReceiveMessage("csIncentivizedAdPresentDidFailWithError", "timeout"));
  EXPECT_TRUE(receiver.ReceiveMessage("csSplashAdDidClick", "s#x"));
  // The result tells whether the message name is known, not whether a handler ran.
  EXPECT_TRUE(receiver.ReceiveMessage("csBannerDidPresentScreen", "nobody listens"));
  EXPECT_FALSE(receiver.ReceiveMessage("csUnknown", "x"));
  EXPECT_EQ(seen, (Strings{"loadFail slot1|no fill today", "loadFail slot2|", "loadFail slot3|a#b",
                           "videoFail timeout"}));
  EXPECT_EQ(clicks, Strings{"s#x"}) << "a slot-only message keeps its whole text";

  struct Size {
    const char* text;
    std::pair<int, int> size;
  };
  // Both halves must be whole numbers that fit an int; one bad half, such as 10x or the
  // overflowing 99999999999, makes the whole size 0 by 0.
  for (const Size& s : {Size{"1080#1920", {1080, 1920}}, Size{"bad", {0, 0}}, Size{"1080#", {0, 0}},
                        Size{"#1920", {0, 0}}, Size{"10x#20", {0, 0}}, Size{"99999999999#1", {0, 0}}})
    EXPECT_EQ(Qorvant::ParseScreenSize(s.text), s.size) << s.text;
}

class QorvantMediatorTest : public BridgeTest {
 protected:
  // Defer hands out a function that holds a pointer to this queue, so the queue must outlive the
  // mediator; a member does, as each mediator is local to its test.
  FrameQueue frames;
};

TEST_F(QorvantMediatorTest, DesktopInitReturnsAndFailedLoadsRetryOnLaterFramesBounded) {
  QorvantMediator mediator(frames.Defer());
  int ended = 0;
  mediator.AdvertisementEnded.Add([&] { ++ended; });
  mediator.Init();  // the load fails inside the call: it must not reload from there
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(frames.pending.size(), 1u);
  int frameCount = 0;
  while (frames.RunFrame() > 0) ASSERT_LT(++frameCount, 20);
  // Each frame runs one retry, which fails and queues the next until the limit is reached; an
  // empty frame then ends the loop. Init's own failure is the extra 1 in ended, and the bound of
  // 20 stops a mediator that never gives up.
  EXPECT_EQ(frameCount, QorvantMediator::kMaxLoadRetries);
  EXPECT_EQ(ended, 1 + QorvantMediator::kMaxLoadRetries);
  // A successful load starts the count again.
  Qorvant::interstitialADLoadSuccess("rTqWnpHc");
  EXPECT_EQ(mediator.FailedLoadsInARow(), 0);
}

TEST_F(QorvantMediatorTest, ADesktopVideoRequestGetsItsOwnFailureOnce) {
  QorvantMediator mediator(frames.Defer());
  mediator.Init();
  Events().Take();
  Strings answers;
  mediator.ShowVideo([&](bool w) { answers.push_back(w ? "true" : "false"); });
  EXPECT_EQ(answers, Strings{"false"});
  EXPECT_EQ(Events().Take(), Strings{"video_failed{reason=unsupported runtime platform for Qorvant plugin}"});
  // The request was already answered inside ShowVideo, so a late completion finds nobody waiting
  // and gives no second answer.
  Qorvant::rewardVideoADPresentComplete();
  EXPECT_EQ(answers, Strings{"false"});
}

TEST_F(QorvantMediatorTest, RewardedEventsAnswerThePendingRequestAndMuteUnderInterstitialsToo) {
  engine::Platform::SetCurrentForTests(RuntimePlatform::Android);
  QorvantMediator mediator(frames.Defer());
  Strings trace;
  mediator.AdvertisementStarted.Add([&] { trace.push_back("started"); });
  mediator.AdvertisementEnded.Add([&] { trace.push_back("ended"); });
  mediator.Init();
  // The recording bridge only notes the show call, so the events raised below play the part of the
  // plug-in.
  mediator.ShowVideo([&](bool w) { trace.push_back(w ? "true" : "false"); });
  Qorvant::rewardVideoADPresentSuccess();
  Qorvant::rewardVideoADPresentSkip();
  EXPECT_EQ(trace, (Strings{"started", "false", "ended"}));
  EXPECT_EQ(Events().Take(), Strings{"video_skipped"});
  trace.clear();
  Qorvant::interstitialADPresent("rTqWnpHc");
  Qorvant::interstitialADDismiss("rTqWnpHc");
  EXPECT_EQ(trace, (Strings{"started", "ended"}));
  // Clears the calls made so far, so the load seen next can only come from the action that the
  // dismissal queued.
  bridge->calls.clear();
  frames.RunFrame();
  EXPECT_EQ(bridge->calls, Strings{"loadInterstitial(activity,rTqWnpHc)"})
      << "the next one loads a frame later";
}

}  // namespace
