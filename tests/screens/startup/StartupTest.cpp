// The start-up road as the game runs it headless: the splash, the loading page's steps in
// their order, the network time in its four ways of ending, and the first page.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/CoreStartup.h"
#include "core/PrefsSerializer.h"
#include "core/RemoteData.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Modules.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteCamera.h"
#include "gameplay/level/SceneLoader.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/TemporarySaver.h"
#include "gameplay/run/Tutorial.h"
#include "harness/LayerWiring.h"
#include "meta/characters/UnlockingCharacters.h"
#include "screens/GamePage.h"
#include "screens/Registration.h"
#include "screens/startup/LoadingPage.h"
#include "screens/startup/SplashScreen.h"
#include "screens/startup/StartupTrace.h"
#include "services/analytics/Analytics.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"
#include "ui/core/UICamera.h"
#include "ui/views/BasePage.h"
#include "ui/views/LayerManager.h"

namespace {

using Strings = std::vector<std::string>;
using Tarnwick::UI::BasePage;
using Tarnwick::UI::Type;

using testing_support::kDateReply;
// A complete reply with an empty body: the request ends at once with an error status and gives the
// game no date to read.
const std::string kErrorReply = "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Takes the place of the primary analytics provider and keeps event names and tutorial steps in
// the order they arrive. Event parameters are dropped, so a test can check which events were sent
// and when, but not what they carried.
class EventLog : public IPrimaryAnalytics {
 public:
  Strings events;
  std::vector<int> steps;
  void SendCustomEvent(const std::string& name, const AnalyticsParams*) override { events.push_back(name); }
  void ReportTutorialStep(int step) override { steps.push_back(step); }
};

// The 24 steps of the loading page's opening and the ten of its loading routine.
const Strings kOpeningSteps = {"LoadingStartTime",
                               "FirstStart",
                               "AnalyticsEvents.LoadingStarted",
                               "TutorialStep0",
                               "MainThreadHelper.Init",
                               "LokiLogger.Init",
                               "TimeManager.CheckDateTimeDistinction",
                               "Notifications.CancelAll",
                               "GamePlusController.Init",
                               "CharactersManager.Init",
                               "PurchaseManager.Init",
                               "RemoteData.Initialize",
                               "LevelsController.Initialize",
                               "RateUs.Initialize",
                               "AdvertisementsController.Init",
                               "RevivalsController.Initialize",
                               "Settings.Init",
                               "PlayerData.Init",
                               "CinemaController.Init",
                               "GameManager.Initialization",
                               "FxManager.Init",
                               "Session",
                               "HeadphonesText.Fade",
                               "Loading"};
// These follow the opening steps in the trace of a first start. The last entry belongs to the road
// with the tutorial still to do; with it over, the trace has Loading.Open.MainPage instead.
const Strings kLoadingSteps = {"Loading.PageManager.LoadAll",
                               "Loading.PopupManager.LoadAll",
                               "Loading.MessageBoxManager.LoadAll",
                               "Loading.Recycler.PrePool",
                               "Loading.WaitForTime",
                               "Loading.AnalyticsEvents.LoadingFinished",
                               "Loading.TutorialStep1",
                               "Loading.Notifications.RequestNotificationPermissions",
                               "Loading.CalculateScreenResolution",
                               "Loading.Open.GamePage"};
// Kept apart from the lists above because these steps land wherever the network time happens to
// end. Tests pick them out by their OnTimeLoaded. prefix and check their place separately.
const Strings kTimeSteps = {"OnTimeLoaded.FreeChestController.Initialize",
                            "OnTimeLoaded.BoostersManager.Initialize",
                            "OnTimeLoaded.DailyQuestsController.Init", "OnTimeLoaded.DailyController.Init",
                            "OnTimeLoaded.GlobalTimer.Start"};
const Strings kSplashSteps = {"Splash.FrameRate",
                              "Splash.MilestoneTracker.Init",
                              "Splash.InitAnalyticsProviders",
                              "Splash.Wait",
                              "Splash.LoadMain",
                              "Splash.LoadLoadingPage",
                              "Splash.LoadingPageComplete",
                              "Splash.OpenLoadingPage"};

// Searching backwards from position 0 can match at the very start alone, so this is a starts-with
// test. Order and repeats are kept, so comparing the result with a list also catches a step that
// ran twice.
Strings WithPrefix(const Strings& all, const std::string& prefix) {
  Strings out;
  for (const auto& s : all)
    if (s.rfind(prefix, 0) == 0) out.push_back(s);
  return out;
}
// The complement of WithPrefix for several prefixes: an entry stays if it starts with none of
// them, again in its old order.
Strings Without(const Strings& all, const std::vector<std::string>& prefixes) {
  Strings out;
  for (const auto& s : all)
    if (std::none_of(prefixes.begin(), prefixes.end(),
                     [&](const std::string& p) { return s.rfind(p, 0) == 0; }))
      out.push_back(s);
  return out;
}
// Gives the first place of s, or -1 when it is absent. A missing entry therefore counts as earlier
// than everything, so a less-than check needs a separate check that its left side was found.
ptrdiff_t IndexOf(const Strings& all, const std::string& s) {
  auto it = std::find(all.begin(), all.end(), s);
  return it == all.end() ? -1 : it - all.begin();
}

// Holds the network-time worker until released, so the time can be made to arrive late.
struct Gate {
  std::mutex m;
  std::condition_variable cv;
  bool open = false;
  // There is no way to close the gate again: once open, later waits return at once.
  void Open() {
    std::lock_guard lock(m);
    open = true;
    cv.notify_all();
  }
  // The predicate makes an Open that came before the wait count, and ignores spurious wake-ups.
  // The ten-second limit lets the worker go on even if the gate is never opened, so a failing test
  // cannot hang on it.
  void Wait() {
    std::unique_lock lock(m);
    cv.wait_for(lock, std::chrono::seconds(10), [this] { return open; });
  }
};

// Runs the whole game in-process, with two records of what happened: trace holds the start-up
// steps and opened the pages. The data folder belongs to the test, not to a single start, so a
// second Start finds the preferences that the first one left.
class StartupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallGame();
    InstallStartupScenes();
    // Shared ownership, because the recorder is handed to Analytics as a provider while the tests
    // go on reading it. This set-up runs again for the derived NetworkTimeTest suite, which gets a
    // recorder of its own.
    recorder = std::make_shared<EventLog>();
    analytics = recorder.get();
  }

  void SetUp() override {
    // The recorder outlives each test, so what the previous one left is emptied here.
    analytics->events.clear();
    analytics->steps.clear();
    // The step enters the trace before onStep sees it, so a test's reaction finds its own step
    // already recorded.
    Tarnwick::StartupTrace::Hook = [this](const std::string& step) {
      trace.push_back(step);
      // The splash has just registered the game's providers: the recorder takes the
      // primary's place, so it hears the events and tutorial steps from here on.
      if (step == "Splash.Wait") Analytics::RegisterPrimaryProvider(recorder);
      if (onStep) onStep(step);
    };
    // Notes a page when its opening starts, not when it ends. That is why Start also asks whether
    // a transition is still in progress.
    openSub = BasePage::OpenStart.Add([this](BasePage* page) { opened.push_back(Type::Of(*page).Name()); });
  }
  void TearDown() override {
    engine::Application::Shutdown();  // a failed start leaves it running
    // The hook and the page subscription both capture this fixture, so they must go before it
    // does. The application is shut down first, while both are still valid.
    Tarnwick::StartupTrace::Hook = nullptr;
    BasePage::OpenStart.Remove(openSub);
    TimeManager::Shutdown();
    // The starter is process-wide; without this reset the next test would start its time request
    // through this test's replacement.
    TimeManager::SetThreadStarterForTests(nullptr);
    if (HasFailure())
      for (const auto& e : log.entries()) std::cerr << "  log: " << e.message << "\n";
  }

  // One start of the game on dataDir, until the first page has opened (or 20 s of wall
  // clock). Frames are paced only while loading waits for the time, for the time-out case.
  bool Start(const std::string& url, bool tutorialOver = false, const std::string& assetsDir = "") {
    // Set before Init and the first frame, because the start-up steps themselves ask for the time.
    TimeManager::SetUrl(url);
    trace.clear();
    opened.clear();
    engine::AppConfig config;
    config.headless = true;
    config.dataDir = dir.path();
    config.firstScene = "Splash";
    config.assetsDir = assetsDir.empty() ? std::string(RR_ASSETS_DIR) : assetsDir;
    if (!engine::Application::Init(config)) return false;
    // Placed between Init and the first Step: the loading page has not run yet, and it picks its
    // first page by this flag. It is written on every start, so a value saved by an earlier one
    // does not decide.
    Tutorial::SetIsOver(tutorialOver);
    const std::string target = tutorialOver ? "Loading.Open.MainPage" : "GamePage";
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool done = false;
    bool loaded = false;
    // Notes that a scene load has finished, which the game page's road needs besides the page
    // itself.
    auto loadedSub = SceneLoader::Loaded.Add([&] { loaded = true; });
    while (std::chrono::steady_clock::now() < until && engine::Application::Step()) {
      // With the tutorial over, the traced decision to open the main page is enough, and the page
      // may still be on its way. Otherwise the level must be loaded, the game page opened and its
      // transition finished.
      done = tutorialOver
                 ? IndexOf(trace, target) >= 0
                 : (loaded && IndexOf(opened, "GamePage") >= 0 && !BasePage::IsTransitionInProgress());
      if (done) break;
      if (IndexOf(trace, "Loading.WaitForTime") >= 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The callback writes to a local variable, so it must be removed before this function returns.
    SceneLoader::Loaded.Remove(loadedSub);
    // A few frames more: nothing may follow that undoes the first page.
    for (int i = 0; i < 30; ++i) engine::Application::Step();
    return done;
  }
  // Lets a test end one run and start another on the same folder. TearDown shuts down once more,
  // which covers tests that stop early.
  void Stop() { engine::Application::Shutdown(); }

  int Count(const std::string& step) const {
    return static_cast<int>(std::count(trace.begin(), trace.end(), step));
  }

  static EventLog* analytics;
  static std::shared_ptr<EventLog> recorder;
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  Strings trace, opened;
  // Optional reaction to a step, called from inside the hook; a test uses it to act at an exact
  // point of loading.
  std::function<void(const std::string&)> onStep;
  engine::Subscription openSub;
};
EventLog* StartupTest::analytics = nullptr;
std::shared_ptr<EventLog> StartupTest::recorder;

TEST_F(StartupTest, AFreshStartRunsEveryStepInOrderAndOpensTheGamePageAtLevelOne) {
  testing_support::LoopbackServer server(kDateReply);
  ASSERT_TRUE(Start(server.url()));

  EXPECT_EQ(WithPrefix(trace, "Splash."), kSplashSteps);
  Strings expected = kSplashSteps;
  expected.insert(expected.end(), kOpeningSteps.begin(), kOpeningSteps.end());
  expected.insert(expected.end(), kLoadingSteps.begin(), kLoadingSteps.end());
  // Everything but the time work must match exactly: 8 splash, 24 opening and 10 loading steps, 42
  // in a row. A new, missing or moved step fails here, so the lists above change together with the
  // start-up code.
  EXPECT_EQ(Without(trace, {"OnTimeLoaded."}), expected);
  // The time-dependent starts run once, in their order, between the request and the end.
  EXPECT_EQ(WithPrefix(trace, "OnTimeLoaded."), kTimeSteps);
  // The two bounds say where the time work may fall: after the date check of the opening, and
  // before loading reports itself finished. Anywhere between is accepted, since the reply's
  // arrival is not fixed.
  EXPECT_GT(IndexOf(trace, kTimeSteps[0]), IndexOf(trace, "TimeManager.CheckDateTimeDistinction"));
  EXPECT_LT(IndexOf(trace, kTimeSteps.back()), IndexOf(trace, "Loading.AnalyticsEvents.LoadingFinished"));

  // Splash, then the loading page, then the game page, which loaded level 1.
  EXPECT_EQ(opened, (Strings{"LoadingPage", "GamePage"}));
  GamePage* page = BasePage::GetPage<GamePage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->_currentLevel, 1);
  EXPECT_EQ(page->State, ViewState::Open);
  EXPECT_TRUE(LevelManager::IsInitialized);
  EXPECT_EQ(TemporarySaver::Instance().LevelIndex, 1);
  // The splash scene must be gone by now, not merely hidden behind Main.
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Splash"), nullptr);
  EXPECT_NE(engine::SceneManager::GetSceneByName("Main"), nullptr);
  // Main also carries the new-character announcement, its bar waiting under the screen.
  ASSERT_NE(UnlockingCharacters::Instance, nullptr);
  ASSERT_TRUE(UnlockingCharacters::Instance->infobar);
  EXPECT_LT(UnlockingCharacters::Instance->infobar->transform()->localPosition().y, -7.5f);

  // First start: first_launched before loading_started; tutorial steps 0 and 1.
  const Strings& ev = analytics->events;
  // Checked first because a missing event gives -1, which would satisfy the order check that
  // follows.
  ASSERT_GE(IndexOf(ev, "first_launched"), 0);
  EXPECT_LT(IndexOf(ev, "first_launched"), IndexOf(ev, "loading_started"));
  EXPECT_GE(IndexOf(ev, "loading_finished"), 0);
  // (The level itself reports the later steps.)
  ASSERT_GE(analytics->steps.size(), 2u);
  EXPECT_EQ(std::vector<int>(analytics->steps.begin(), analytics->steps.begin() + 2),
            (std::vector<int>{0, 1}));
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("FirstStart"));
  // The fallback 7 tells a stored 0 from an absent key.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstStart", 7), 0);
  // Starts from 0 when nothing is stored, so the first run leaves 1 and the run below 2.
  EXPECT_EQ(PrefsSerializer::Load<int32_t>("Session", 0), 1);
  Stop();

  // The second start sends only loading_started and counts one more session.
  analytics->events.clear();
  // Same folder, so FirstStart is already stored and this is no longer a first launch. Start
  // empties trace and opened itself; the events are the test's to clear.
  ASSERT_TRUE(Start(server.url()));
  EXPECT_EQ(IndexOf(analytics->events, "first_launched"), -1);
  EXPECT_GE(IndexOf(analytics->events, "loading_started"), 0);
  EXPECT_EQ(PrefsSerializer::Load<int32_t>("Session", 0), 2);
  EXPECT_EQ(opened, (Strings{"LoadingPage", "GamePage"}));
  Stop();
}

TEST_F(StartupTest, WithTheTutorialOverTheMainPageOpensInsteadOfTheFirstLevel) {
  testing_support::LoopbackServer server(kErrorReply);
  ASSERT_TRUE(Start(server.url(), true));
  // Start returned on the decision to open the main page, perhaps before the page appeared, so the
  // test steps up to 600 more frames before it checks the pages. The error reply also shows that a
  // failed time request does not hold this road up.
  EXPECT_EQ(Count("Loading.Open.GamePage"), 0);
  EXPECT_TRUE(analytics->steps.empty());
  // The loading page's close comes first.
  for (int i = 0; i < 600 && IndexOf(opened, "MainPage") < 0; ++i) engine::Application::Step();
  EXPECT_EQ(opened, (Strings{"LoadingPage", "MainPage"}));
  // A true result means the application still runs after the page has opened.
  EXPECT_TRUE(engine::Application::Step());
  Stop();
}

// A game folder beside the real one in which some files are damaged.
void Write(const std::string& path, const std::string& text) {
  // Truncates, so the damaged text replaces the whole file instead of overwriting just its
  // beginning.
  std::ofstream(path, std::ios::trunc) << text;
}

TEST_F(StartupTest, BrokenTemplatesConfigurationAndRemoteSettingsAreLoggedByPathAndTheGameGoesOn) {
  namespace fs = std::filesystem;
  testing_support::TempDir assets;
  // UI and Config are real copies because files in them are about to be damaged; every other entry
  // is a link, which spares copying the rest. Writing through a link would change the game's own
  // assets.
  for (const auto& entry : fs::directory_iterator(RR_ASSETS_DIR)) {
    const std::string name = entry.path().filename().string();
    const fs::path target = fs::path(assets.path()) / name;
    if (name == "UI" || name == "Config")
      fs::copy(entry.path(), target, fs::copy_options::recursive);
    else
      fs::create_directory_symlink(entry.path(), target);
  }
  // Both texts break off before their closing bracket, so parsing fails at the end of the input.
  Write(assets / "UI/Popup/LanguagePopup.json", "{ \"name\": \"LanguagePopup\", ");
  Write(assets / "Config/LayerManager.json", "[1, 2");
  Tarnwick::UI::LayerManager::Reset();  // read again, from this folder
  // This one goes to the data folder, not to the assets folder.
  Write(dir / "remote_settings.json", "not json");
  RemoteData::SetService(nullptr);  // the file service of this game's folder

  testing_support::LoopbackServer server(kDateReply);
  ASSERT_TRUE(Start(server.url(), false, assets.path()));
  EXPECT_EQ(opened, (Strings{"LoadingPage", "GamePage"}));
  // The template's failure must name both the path the game asked for and the file on disk.
  EXPECT_TRUE(log.Has("path: UI/Popup/LanguagePopup"));
  EXPECT_TRUE(log.Has(assets / "UI/Popup/LanguagePopup.json"));
  EXPECT_TRUE(log.Has(assets / "Config/LayerManager.json"));
  EXPECT_TRUE(log.Has(dir / "remote_settings.json"));
  EXPECT_EQ(WithPrefix(trace, "OnTimeLoaded."), kTimeSteps);
  Stop();
  // Drops what was read from the damaged folder, so that later tests load the layers afresh.
  Tarnwick::UI::LayerManager::Reset();
}

// How the network time ends, and when: each reaches the first page, and the starts that
// wait for the time run exactly once.
struct TimeCase {
  const char* name;
  std::string reply;  // empty: the server never answers
  // AtOnce means the test does not steer the moment at all. It serves the error reply and also the
  // silent server, whose request ends by timing out.
  enum class When { DuringLoading, AfterLoading, AtOnce } when;
};
void PrintTo(const TimeCase& c, std::ostream* os) {
  *os << c.name;
}

// StartupTest already derives from testing::Test, so the parameter comes from the interface class;
// TestWithParam would bring in a second Test base.
class NetworkTimeTest : public StartupTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(NetworkTimeTest, ReachesTheFirstPageWithTheTimeWorkDoneOnce) {
  const TimeCase& c = GetParam();
  testing_support::LoopbackServer server(c.reply);
  Gate gate;
  // The worker holds the gate: it must be released and joined before the gate goes.
  struct Release {
    // Declared after the gate, so it is destroyed before it, also when an assertion leaves the
    // test early. The gate opens first, as joining a worker that still waits would stall for up to
    // ten seconds.
    Gate& gate;
    ~Release() {
      gate.Open();
      TimeManager::Shutdown();
    }
  } release{gate};
  if (c.when == TimeCase::When::AfterLoading) {
    // The request runs in a thread that waits at the gate first, so its outcome cannot be there
    // before the loading page reaches its wait.
    TimeManager::SetThreadStarterForTests([&gate](std::function<void()> work) {
      return std::thread([&gate, work = std::move(work)] {
        gate.Wait();
        work();
      });
    });
    onStep = [&gate](const std::string& s) {
      if (s == "Loading.WaitForTime") gate.Open();
    };
  } else if (c.when == TimeCase::When::DuringLoading) {
    // The outcome is queued before the views have loaded, so it lands mid-loading.
    onStep = [](const std::string& s) {
      // Blocks this step until the worker has ended, so the outcome is ready early in loading
      // whatever the network's speed.
      if (s == "Loading.PopupManager.LoadAll") TimeManager::JoinWorker();
    };
  }
  ASSERT_TRUE(Start(server.url()));
  // The reaction may refer to the local gate while the hook lives until TearDown, so it is dropped
  // here.
  onStep = nullptr;
  // Equality with the full list is also the check that nothing ran twice.
  EXPECT_EQ(WithPrefix(trace, "OnTimeLoaded."), kTimeSteps);
  EXPECT_EQ(opened, (Strings{"LoadingPage", "GamePage"}));
  const auto arrived = IndexOf(trace, kTimeSteps[0]);
  const auto waiting = IndexOf(trace, "Loading.WaitForTime");
  // The steered cases alone have a fixed place for the time work; for AtOnce no order is checked.
  if (c.when == TimeCase::When::AfterLoading) {
    EXPECT_GT(arrived, waiting);
  }
  if (c.when == TimeCase::When::DuringLoading) {
    // The worker was joined at the PopupManager step, so the work must show up before pooling
    // begins, two loading steps later.
    EXPECT_LT(arrived, IndexOf(trace, "Loading.Recycler.PrePool"));
  }
  Stop();
}

// The last argument names each test after its case, so a failure shows which ending broke.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, NetworkTimeTest,
    ::testing::Values(TimeCase{"ArrivesDuringLoading", kDateReply, TimeCase::When::DuringLoading},
                      TimeCase{"ArrivesAfterLoading", kDateReply, TimeCase::When::AfterLoading},
                      TimeCase{"FailsAtOnce", kErrorReply, TimeCase::When::AtOnce},
                      TimeCase{"NeverAnswersAndTimesOut", "", TimeCase::When::AtOnce}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The narrow-screen notice at the end of loading: below a width-to-height ratio of 1.55
// only, judged by the UI camera that draws the loading page's layer.
struct ScreenCase {
  // The last field is how many times the notice must be raised for this size, 0 or 1.
  const char* name;
  int width, height;
  int raised;
};
void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.name;
}

// Needs no full start: one camera and a bare loading page are enough.
class ScreenRatioTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenRatioTest, OnlyANarrowScreenRaisesTheNotice) {
  const ScreenCase& c = GetParam();
  testing_support::HeadlessApp app;
  // The size is set before the camera exists, so the camera is made for this screen.
  engine::Screen::SetSize(c.width, c.height);
  auto* camObj = engine::GameObject::Create("UICamera");
  // Bit 0 is the default layer, where the page object below stays because nothing moves it.
  camObj->AddComponent<engine::Camera>()->cullingMask = 1 << 0;
  camObj->AddComponent<engine::SpriteCamera>();
  camObj->AddComponent<Tarnwick::UI::UICamera>();
  app.Step();
  auto* page = engine::GameObject::Create("LoadingPage")->AddComponent<LoadingPage>();
  int raised = 0;
  auto sub = LoadingPage::ScreenResolutionChanged.Add([&] { ++raised; });
  // Called directly, without the loading routine, so the count comes from this one call.
  page->CalculateScreenResolution();
  LoadingPage::ScreenResolutionChanged.Remove(sub);
  EXPECT_EQ(raised, c.raised);
}

// The ratios are 1500/1000 = 1.5, below the limit, so raised; 1550/1000 = 1.55, not below it, so
// silent; 1920/1080, about 1.78, silent; and 540/960 = 0.5625, raised.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenRatioTest,
                         ::testing::Values(ScreenCase{"ThreeToTwo", 1500, 1000, 1},
                                           ScreenCase{"ExactlyTheLimit", 1550, 1000, 0},
                                           ScreenCase{"SixteenToNine", 1920, 1080, 0},
                                           ScreenCase{"Portrait", 540, 960, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
