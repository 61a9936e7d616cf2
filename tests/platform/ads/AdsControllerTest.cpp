#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "AdsFixture.h"
#include "core/CoreHooks.h"
#include "core/Settings.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Modules.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "platform/PlatformHooks.h"
#include "platform/ads/AdvertisementsController.h"
#include "platform/ads/StandInAdSdk.h"
#include "platform/analytics/MilestoneTracker.h"
#include "services/analytics/Analytics.h"
#include "support/TestSupport.h"
#include "text/component/Text.h"

namespace ads_test {

// Writes "name" or "name{key=value,...}". Strings and 32-bit integers are written out; a value of
// another kind leaves just "key=".
void RecordingAnalytics::SendCustomEvent(const std::string& name, const AnalyticsParams* params) {
  std::string line = name;
  if (params) {
    line += "{";
    bool first = true;
    for (const auto& [key, value] : *params) {
      if (!first) line += ",";
      first = false;
      line += key + "=";
      if (auto* s = std::get_if<std::string>(&value))
        line += *s;
      else if (auto* i = std::get_if<int32_t>(&value))
        line += std::to_string(*i);
    }
    line += "}";
  }
  events.push_back(line);
}

// Creates and registers the recorder on the first call and shares it for the rest of the process.
// SetUp calls it, so it is in place before a test raises an event, and empties what the previous
// test left.
RecordingAnalytics& Events() {
  static std::shared_ptr<RecordingAnalytics> recorder = [] {
    auto r = std::make_shared<RecordingAnalytics>();
    Analytics::RegisterProvider(r);
    return r;
  }();
  return *recorder;
}

}  // namespace ads_test

namespace {

using namespace ads_test;
using engine::RuntimePlatform;

class CountingTracker : public IAttributionTracker {
 public:
  void Initialize(const std::string&) override {}
  void TrackEvent(const std::string& milestone, const std::string&) override {
    milestones.push_back(milestone);
  }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(milestones.begin(), milestones.end(), name));
  }
  Strings milestones;
};

// The requester's side: every callback it got, in order.
struct Requester {
  // The callbacks write here through the requester's address, so a Requester must stay where it is
  // while its request is open.
  Strings answers;
  std::function<void(bool)> Completed() {
    return [this](bool watched) { answers.push_back(watched ? "completed(true)" : "completed(false)"); };
  }
  std::function<void()> Unavailable() {
    return [this] { answers.push_back("unavailable"); };
  }
  void Ask() { AdvertisementsController::ShowVideo(Completed(), Unavailable()); }
};

class AdsControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first because it drops the SDK and the frame queue set on the controller;
    // both are installed after it.
    AdvertisementsController::ResetForTests();
    AdvertisementsController::SetSdk(sdk);
    AdvertisementsController::SetDeferForTests(frames.Defer());
    MilestoneTracker::SetTracker(tracker);
    CoreHooks::Get().MuteMusic = [this](bool mute) { mutes.push_back(mute ? "mute" : "unmute"); };
    PlatformHooks::Get().SubscriptionEnabled = [this] { return subscribed; };
    Settings::SetMusic(true);
    // Android puts the controller on its phone path, where requests go to the SDK. On the desktop
    // they would complete at once.
    engine::Platform::SetCurrentForTests(RuntimePlatform::Android);
    Events().Take();
    // Setting up the music can itself leave an entry, so the list is cleared last.
    mutes.clear();
  }
  void TearDown() override {
    // Runs what is still waiting for the next frame while the controller and the hooks are still
    // in place.
    frames.RunFrame();
    AdvertisementsController::ResetForTests();
    engine::Platform::ClearCurrentForTests();
    CoreHooks::Get().MuteMusic = nullptr;
    PlatformHooks::Get().SubscriptionEnabled = nullptr;
    StandInAdSdk::Settings() = {};
  }
  // Forgets the SDK calls made at start-up, so tests see just what their own requests cause. A
  // test about the start-up calls uses the controller's Init directly.
  void Init() {
    AdvertisementsController::Init();
    sdk->calls.clear();
  }

  // Declared first, so it is built before the other members and destroyed after them.
  testing_support::HeadlessApp app;
  std::shared_ptr<ScriptedSdk> sdk = std::make_shared<ScriptedSdk>();
  std::shared_ptr<CountingTracker> tracker = std::make_shared<CountingTracker>();
  FrameQueue frames;
  Strings mutes;
  bool subscribed = false;
};

// One request on a phone: what the SDK reports, and what the requester must see.
struct VideoCase {
  const char* name;
  // False means the SDK has no video to show, which ends the request inside the Ask call.
  bool ready;
  Strings states;  // reported after the show, then one frame passes
  Strings answers;
  Strings events;
  Strings mutes;
};
// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// struct's bytes.
void PrintTo(const VideoCase& c, std::ostream* os) {
  *os << c.name;
}

class VideoCallbackTable : public AdsControllerTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoCallbackTable, EachRequestEndsInExactlyOneCallback) {
  const VideoCase& c = GetParam();
  Init();
  sdk->videoReady = c.ready;
  Requester r;
  r.Ask();
  sdk->Emit(c.states);
  // The frame matters for a video that closed without a result: its answer is held back until now
  // in case the result still follows.
  frames.RunFrame();
  EXPECT_EQ(r.answers, c.answers);
  EXPECT_EQ(Events().Take(), c.events);
  EXPECT_EQ(mutes, c.mutes);
  // A request that has been answered must no longer count as pending, or it would block the next
  // one.
  EXPECT_FALSE(AdvertisementsController::IsVideoPending() && !c.answers.empty());
  // Whatever arrives later does not answer again.
  sdk->Emit(Strings{"incentivized_result_complete", "failed", "hide"});
  frames.RunFrame();
  EXPECT_EQ(r.answers, c.answers);
}

// Read the mutes column as one restore per video: "show" mutes, and the close or the failure
// unmutes, even if no "show" came before it. In the last row the result has settled the answer, so
// the failure that follows adds its event but no second callback.
INSTANTIATE_TEST_SUITE_P(
    Phone, VideoCallbackTable,
    ::testing::Values(
        VideoCase{"Unavailable", false, {}, {"unavailable"}, {}, {}},
        VideoCase{"Watched",
                  true,
                  {"show", "incentivized_result_complete", "hide"},
                  {"completed(true)"},
                  {},
                  {"mute", "unmute"}},
        VideoCase{"Skipped",
                  true,
                  {"show", "incentivized_result_incomplete", "hide"},
                  {"completed(false)"},
                  {"video_skipped"},
                  {"mute", "unmute"}},
        VideoCase{"Failed", true, {"failed"}, {"completed(false)"}, {"video_failed{reason=}"}, {"unmute"}},
        // Closed without a result: answered as not watched a frame later.
        VideoCase{
            "ClosedWithoutResult", true, {"show", "hide"}, {"completed(false)"}, {}, {"mute", "unmute"}},
        // The result may follow the close within the same frame.
        VideoCase{"ResultAfterClose",
                  true,
                  {"show", "hide", "incentivized_result_complete"},
                  {"completed(true)"},
                  {},
                  {"mute", "unmute"}},
        VideoCase{"ResultThenFailure",
                  true,
                  {"show", "incentivized_result_complete", "failed"},
                  {"completed(true)"},
                  {"video_failed{reason=}"},
                  {"mute", "unmute"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsControllerTest, UnknownStatesChangeNothingAndTheRequestStaysOpen) {
  Init();
  Requester r;
  r.Ask();
  // States must match in full and in case: "HIDE" is not "hide", and "complete" is just a piece of
  // a real state.
  sdk->Emit(Strings{"Show", "HIDE", "complete", ""});
  frames.RunFrame();
  EXPECT_TRUE(r.answers.empty());
  EXPECT_TRUE(mutes.empty());
  EXPECT_TRUE(AdvertisementsController::IsVideoPending());
  // A known state still finds the request open and answers it inside the Emit call, with no frame
  // run.
  sdk->Emit("incentivized_result_complete");
  EXPECT_EQ(r.answers, Strings{"completed(true)"});
}

TEST_F(AdsControllerTest, OnTheDesktopEveryRequestCompletesAtOnceWithoutTheSdk) {
  engine::Platform::SetCurrentForTests(RuntimePlatform::LinuxPlayer);
  Init();
  // With no video ready a phone request would be refused, so the completion below proves that the
  // desktop path doesn't ask the SDK.
  sdk->videoReady = false;
  Requester r;
  r.Ask();
  EXPECT_EQ(r.answers, Strings{"completed(true)"}) << "inside the call";
  // Without a completion callback there is nobody to reward; the unavailable callback must not be
  // called in its place.
  AdvertisementsController::ShowVideo(nullptr, r.Unavailable());
  EXPECT_EQ(r.answers, Strings{"completed(true)"}) << "no completion: nothing at all";
  EXPECT_TRUE(sdk->calls.empty());
  EXPECT_EQ(tracker->Count("RewardedAdShowed"), 0);
  EXPECT_TRUE(Events().Take().empty());
}

TEST_F(AdsControllerTest, ASecondRequestWhileOneIsPendingIsAnsweredAtOnceAndTheFirstKeepsItsVideo) {
  Init();
  Requester first, second;
  first.Ask();
  sdk->Emit("show");
  second.Ask();
  EXPECT_EQ(second.answers, Strings{"unavailable"});
  // The second request must not start another video, or the result of one could be taken for the
  // other's.
  EXPECT_EQ(std::count(sdk->calls.begin(), sdk->calls.end(), "show video"), 1);
  sdk->Emit(Strings{"incentivized_result_complete", "hide"});
  EXPECT_EQ(first.answers, Strings{"completed(true)"});
  // Still its single early answer: the first video's result does not reach the requester that was
  // turned away.
  EXPECT_EQ(second.answers, Strings{"unavailable"});
  // Once answered, the next request plays again.
  Requester third;
  third.Ask();
  sdk->Emit("failed");
  EXPECT_EQ(third.answers, Strings{"completed(false)"});
}

TEST_F(AdsControllerTest, AFailureReportedInsideTheShowCallAnswersThatRequest) {
  Init();
  // The failure arrives before the show call returns. The controller must have stored the request
  // by then, or the failure would find nobody to answer and the request would stay open.
  sdk->onShow = [this] { sdk->Emit("failed"); };
  Requester r;
  r.Ask();
  EXPECT_EQ(r.answers, Strings{"completed(false)"});
  EXPECT_FALSE(AdvertisementsController::IsVideoPending());
}

// The SDK is set but Init is left out, so the request is refused instead of waiting for a video
// that can't come.
TEST_F(AdsControllerTest, BeforeInitAPhoneRequestIsUnavailable) {
  Requester r;
  r.Ask();
  EXPECT_EQ(r.answers, Strings{"unavailable"});
  EXPECT_FALSE(AdvertisementsController::IsVideoAvailable());
}

TEST_F(AdsControllerTest, InitStartsTheSdkAndAvailabilityFetchesWhenNoneIsReady) {
  AdvertisementsController::Init();
  // The SDK has to be started before anything is fetched, and both kinds of ad are then loaded
  // ahead of the first request.
  EXPECT_EQ(sdk->calls,
            (Strings{"start 00000000000000000000000000000000 0", "fetch video", "fetch interstitial"}));
  sdk->calls.clear();
  sdk->videoReady = false;
  // Asking for availability has a side effect: when no video is ready it starts a fetch, so a
  // later question can succeed.
  EXPECT_FALSE(AdvertisementsController::IsVideoAvailable());
  EXPECT_EQ(sdk->calls, Strings{"fetch video"});
}

TEST_F(AdsControllerTest, TheMilestoneCountsRequestsNotOutcomes) {
  Init();
  Requester r;
  r.Ask();
  // Counted as soon as the video is requested from the SDK, before any state arrives; the failure
  // below does not take it back.
  EXPECT_EQ(tracker->Count("RewardedAdShowed"), 1);
  sdk->Emit("failed");
  sdk->videoReady = false;
  r.Ask();
  EXPECT_EQ(tracker->Count("RewardedAdShowed"), 1) << "an unavailable video is not counted";
}

TEST_F(AdsControllerTest, TheEndOfAVideoRestoresTheMusicSettingOfThatMoment) {
  Init();
  Requester r;
  r.Ask();
  sdk->Emit("show");
  Settings::SetMusic(false);  // switched off while the video plays
  // Drops the mute from the start of the video and anything the setting change added, leaving just
  // what the end of the video does.
  mutes.clear();
  sdk->Emit(Strings{"incentivized_result_complete", "hide"});
  // The controller reads the setting when the video ends. Restoring the value from its start would
  // switch the music back on against the player's choice.
  EXPECT_EQ(mutes, Strings{"mute"});
  // "hide" with nothing pending only restores the music.
  Settings::SetMusic(true);
  mutes.clear();
  sdk->Emit("hide");
  frames.RunFrame();
  EXPECT_EQ(mutes, Strings{"unmute"});
  EXPECT_EQ(r.answers, Strings{"completed(true)"});
}

TEST_F(AdsControllerTest, InterstitialsAreCountedUnlessSwitchedOffAndNeverTouchTheMusic) {
  AdvertisementsController::ShowInterstitial();  // no mediator yet: still counted
  EXPECT_EQ(Events().Take(), Strings{"interstitial_shown"});
  Init();
  AdvertisementsController::ShowInterstitial();
  // The next interstitial is fetched right after one is shown, so that it can be ready in time.
  EXPECT_EQ(sdk->calls, (Strings{"show interstitial", "fetch interstitial"}));
  EXPECT_EQ(Events().Take(), Strings{"interstitial_shown"});
  // One from before Init and one after it, so the milestone doesn't depend on the SDK having
  // started.
  EXPECT_EQ(tracker->Count("InterstitialShowed"), 2);
  EXPECT_TRUE(mutes.empty());

  // A subscriber gets no interstitial, and nothing is recorded or fetched for it either.
  subscribed = true;
  sdk->calls.clear();
  AdvertisementsController::ShowInterstitial();
  EXPECT_TRUE(sdk->calls.empty());
  EXPECT_TRUE(Events().Take().empty());
}

TEST_F(AdsControllerTest, DisablingInterstitialsLastsIntoTheNextRunAndLeavesVideos) {
  Init();
  AdvertisementsController::DisableInterstitial();
  // The choice is stored as 1 in the player preferences, which the controller's reset leaves
  // alone.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsAdsDisabled", 0), 1);
  AdvertisementsController::ResetForTests();  // a new process
  AdvertisementsController::SetSdk(sdk);
  AdvertisementsController::SetDeferForTests(frames.Defer());
  // The stored value is read by Init, so a fresh controller reports interstitials as enabled until
  // then.
  EXPECT_FALSE(AdvertisementsController::IsDisabled());
  Init();
  EXPECT_TRUE(AdvertisementsController::IsDisabled());
  // The count is compared with itself, since all that matters is that this call adds nothing.
  int before = tracker->Count("InterstitialShowed");
  AdvertisementsController::ShowInterstitial();
  EXPECT_TRUE(sdk->calls.empty());
  EXPECT_TRUE(Events().Take().empty());
  EXPECT_EQ(tracker->Count("InterstitialShowed"), before);
  Requester r;
  r.Ask();
  sdk->Emit("incentivized_result_complete");
  EXPECT_EQ(r.answers, Strings{"completed(true)"});
}

TEST_F(AdsControllerTest, AStoredValueOtherThanOneLeavesInterstitialsOn) {
  // Just the exact value 1 switches interstitials off; any non-zero number is not enough.
  engine::PlayerPrefs::SetInt("IsAdsDisabled", 2);
  Init();
  EXPECT_FALSE(AdvertisementsController::IsDisabled());
}

// The desktop stand-in, through the whole controller and the engine's frames.
class StandInVideoRoad : public AdsControllerTest {
 protected:
  void SetUp() override {
    // The base set-up installs the scripted SDK and the hand-run queue. The second reset below
    // throws both away, so the order matters.
    AdsControllerTest::SetUp();
    engine::Platform::SetCurrentForTests(RuntimePlatform::LinuxPlayer);
    AdvertisementsController::ResetForTests();  // the stand-in SDK and real frames
    // Without this a desktop request would complete at once and no page would open. The short
    // length keeps the tests quick.
    StandInAdSdk::Settings().playOnDesktop = true;
    StandInAdSdk::Settings().seconds = 0.2f;
  }
  // Steps frames until the requester is answered (or a bound).
  void RunUntilAnswered(Requester& r, int frameLimit = 600) {
    // The limit keeps a request that never gets its answer from hanging the test; the comparison
    // after it then fails instead.
    for (int i = 0; i < frameLimit && r.answers.empty(); ++i) app.Step();
    for (int i = 0; i < 3; ++i) app.Step();  // nothing more may come
  }
};

TEST_F(StandInVideoRoad, EachOutcomeSettingGivesItsAnswer) {
  struct Row {
    StandInVideoOutcome outcome;
    Strings answers;
  };
  for (const Row& row : {Row{StandInVideoOutcome::Watched, {"completed(true)"}},
                         Row{StandInVideoOutcome::Skipped, {"completed(false)"}},
                         Row{StandInVideoOutcome::Failed, {"completed(false)"}},
                         Row{StandInVideoOutcome::Unavailable, {"unavailable"}}}) {
    // Set before Init and the request, so each round plays out with its own outcome on the same
    // process-wide controller.
    StandInAdSdk::Settings().outcome = row.outcome;
    AdvertisementsController::Init();
    Requester r;
    r.Ask();
    RunUntilAnswered(r);
    EXPECT_EQ(r.answers, row.answers) << static_cast<int>(row.outcome);
    EXPECT_EQ(StandInAdSdk::CurrentPlayer(), nullptr) << "the video page is gone";
  }
}

TEST_F(StandInVideoRoad, ThePageShowsTheSecondsLeft) {
  engine::InstallEngineModules();  // the page's sprites
  testing_support::LogCapture log;
  AdvertisementsController::Init();
  // Changed after Init, so the length must be read when the video starts; the page would otherwise
  // count from the 0.2 of the set-up.
  StandInAdSdk::Settings().seconds = 3;
  Requester r;
  r.Ask();
  app.Step();
  StandInVideoPlayer* player = StandInAdSdk::CurrentPlayer();
  ASSERT_NE(player, nullptr);
  Tarnwick::UI::Text* countdown = nullptr;
  // Finds the label by its object's name in the page's template, so renaming it there breaks this
  // test.
  for (auto* text : player->gameObject()->GetComponentsInChildren<Tarnwick::UI::Text>())
    if (text->gameObject()->name() == "Countdown") countdown = text;
  ASSERT_NE(countdown, nullptr) << "the page's template loads";
  // One frame has already run, so the countdown must not drop to 2 as soon as a fraction of the
  // first second is gone.
  EXPECT_EQ(countdown->Value(), "3");
  EXPECT_EQ(log.Count("Template"), 0);
  RunUntilAnswered(r);
  EXPECT_EQ(r.answers, Strings{"completed(true)"});
}

TEST_F(StandInVideoRoad, FocusLossOrClosingThePageEndsTheVideoOnce) {
  AdvertisementsController::Init();
  // Long enough that the video should not end by itself first. A video watched to its end would
  // answer true, so false shows that it was cut short.
  StandInAdSdk::Settings().seconds = 30;
  Requester lostFocus;
  lostFocus.Ask();
  app.Step();
  ASSERT_NE(StandInAdSdk::CurrentPlayer(), nullptr);
  engine::Application::SetFocused(false);
  RunUntilAnswered(lostFocus);
  // Focus comes back before the second request, so that the loss can't be what ends that one.
  engine::Application::SetFocused(true);
  EXPECT_EQ(lostFocus.answers, Strings{"completed(false)"});

  Requester closed;
  closed.Ask();
  app.Step();
  ASSERT_NE(StandInAdSdk::CurrentPlayer(), nullptr);
  // Destroys the page without telling the controller. The player has to report its own end, or the
  // request would stay pending and later ones would be turned away.
  engine::DestroyImmediate(StandInAdSdk::CurrentPlayer()->gameObject());
  RunUntilAnswered(closed);
  EXPECT_EQ(closed.answers, Strings{"completed(false)"});
  EXPECT_FALSE(AdvertisementsController::IsVideoPending());
}

}  // namespace
