/*
 * Takes the game from the splash to its first real page along two paths that meet at the static
 * flag _timeLoaded. Opening the page starts the services synchronously and then launches the
 * Loading coroutine, which loads the views. Separately, the end of the network-time request runs
 * OnTimeLoaded, which sets up the services that depend on the time and then sets the flag. The
 * coroutine opens a page only after its own loading is finished and the flag is set, whichever
 * comes last. OnCreate has to hook the time events before the request can end, or the coroutine
 * would wait forever.
 */
#include "screens/startup/LoadingPage.h"

#include <cstdint>

#include "core/FxManager.h"
#include "core/GlobalTimer.h"
#include "core/MainThreadHelper.h"
#include "core/PlayerData.h"
#include "core/PrefsSerializer.h"
#include "core/RemoteData.h"
#include "core/Settings.h"
#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/run/RevivalsController.h"
#include "gameplay/run/Tutorial.h"
#include "meta/characters/CharactersManager.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/rewards/DailyController.h"
#include "meta/rewards/DailyQuestsController.h"
#include "meta/rewards/FreeChestController.h"
#include "meta/shop/CinemaController.h"
#include "meta/shop/PurchaseManager.h"
#include "meta/shop/RateUs.h"
#include "platform/GameManager.h"
#include "platform/ads/AdvertisementsController.h"
#include "platform/notifications/Notifications.h"
#include "platform/remotelog/LokiLogger.h"
#include "screens/GamePage.h"
#include "screens/main/MainPage.h"
#include "screens/startup/SplashScreen.h"
#include "screens/startup/StartupTrace.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsEvents.h"
#include "ui/core/CameraManager.h"
#include "ui/core/Recycler.h"
#include "ui/core/ShortcutExtensionsText.h"
#include "ui/core/TextExtensions.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePopup.h"
#include "ui/views/PageManager.h"

using namespace Tarnwick::UI;

engine::Event<> LoadingPage::ScreenResolutionChanged{"LoadingPage.ScreenResolutionChanged"};
// Static because OnTimeLoaded is static and has no page to write to. It therefore outlives a page,
// and OnCreate clears it so that a new page does not skip its wait.
bool LoadingPage::_timeLoaded = false;
float LoadingPage::_loadingStartTime = 0;
int LoadingPage::StartLevel = 0;
using Tarnwick::StartupTrace::Step;

void RegisterLoadingPage() {
  // Only the two object references are listed here; the subscription state is runtime data and
  // stays out of the table.
  engine::ComponentRegistry::Register<LoadingPage>("LoadingPage", [](engine::FieldTable<LoadingPage>& t) {
    t.Field("_headphonesText", &LoadingPage::_headphonesText)
        .Field("_loadingIndicator", &LoadingPage::_loadingIndicator);
  });
}

void LoadingPage::OnCreate() {
  // Added before the time request is made, so these run first on either outcome.
  if (_subscribed) return;
  // Keeps a second OnCreate from adding the handlers twice, and tells OnDestroy that there is
  // something to remove.
  _subscribed = true;
  _timeLoaded = false;
  // Success and failure share one handler, so a start without a network still gets past the wait
  // in Loading.
  TimeManager::LoadTimeComplete.Add(&LoadingPage::OnTimeLoaded);
  TimeManager::LoadTimeFailure.Add(&LoadingPage::OnTimeLoaded);
  // How long the start took, for the log: the first page other than this one to open.
  _firstPageSub = BasePage::OpenComplete.Add([this](BasePage* page) {
    if (page == this) return;
    const double game = engine::Time::realtimeSinceStartup();
    // The splash's 2 s floor is subtracted to show what loading itself cost: a page open at 3.5 s
    // is logged as 1.5 s beyond the floor.
    engine::Log::Info(engine::Str("[LoadingPage] First page ", Type::Of(*page).Name(), " open at ", game,
                                  " s of real time (", game - Tarnwick::UI::SplashScreen::kMinimumSeconds,
                                  " s beyond the splash's floor), ", Tarnwick::StartupTrace::WallSeconds(),
                                  " s of wall clock since the program loaded"));
    // Makes this a one-time report: later pages opening are not logged.
    BasePage::OpenComplete.Remove(_firstPageSub);
  });
}

void LoadingPage::OnDestroy() {
  // The page lives as long as the game; a test's game ends sooner, and the next one
  // makes its own page.
  if (_subscribed) {
    TimeManager::LoadTimeComplete.Remove(&LoadingPage::OnTimeLoaded);
    TimeManager::LoadTimeFailure.Remove(&LoadingPage::OnTimeLoaded);
    // The callback captures this page, so it must not stay subscribed after the page is gone, as
    // it would if no other page had opened yet.
    BasePage::OpenComplete.Remove(_firstPageSub);
    _subscribed = false;
  }
  Page::OnDestroy();
}

// Each Step call names the work right below it, so a service that is moved must take its Step
// along or the recorded order no longer matches the real one. Everything here runs before the
// coroutine starts, so Loading can count on all these services having been started.
void LoadingPage::OnOpenStart(const ViewParamPtr&) {
  Step("LoadingStartTime");
  // Game time, not real time: LoadingFinished later subtracts this from the same clock.
  _loadingStartTime = engine::Time::time();
  const double real = engine::Time::realtimeSinceStartup();
  engine::Log::Info(engine::Str("[LoadingPage] Opens at ", real, " s of real time (",
                                real - Tarnwick::UI::SplashScreen::kMinimumSeconds,
                                " s beyond the splash's floor), ", Tarnwick::StartupTrace::WallSeconds(),
                                " s of wall clock since the program loaded"));
  Step("FirstStart");
  // The presence of the key marks a returning player, not its value, which is why storing 0 is
  // enough. Settings::FirstStart is set before Settings::Init runs further down.
  if (!engine::PlayerPrefs::HasKey(kFirstStartKey)) {
    Settings::FirstStart = true;
    engine::PlayerPrefs::SetInt(kFirstStartKey, 0);
    AnalyticsEvents::FirstLaunched();
  }
  Step("AnalyticsEvents.LoadingStarted");
  AnalyticsEvents::LoadingStarted();
  Step("TutorialStep0");
  if (!Tutorial::IsOver()) Analytics::SetTutorialStep(0);
  Step("MainThreadHelper.Init");
  Tarnwick::MainThreadHelper::Init();
  Step("LokiLogger.Init");
  LokiLogger::Init();
  Step("TimeManager.CheckDateTimeDistinction");
  TimeManager::CheckDateTimeDistinction();
  Step("Notifications.CancelAll");
  Tarnwick::Notifications::CancelAll();
  Tarnwick::Notifications::ClearShowingNotifications();
  Step("GamePlusController.Init");
  GamePlusController::Init();
  Step("CharactersManager.Init");
  CharactersManager::Init();
  Step("PurchaseManager.Init");
  PurchaseManager::Instance().Init();
  Step("RemoteData.Initialize");
  RemoteData::Initialize();
  Step("LevelsController.Initialize");
  LevelsController::Initialize();
  Step("RateUs.Initialize");
  RateUs::Initialize();
  Step("AdvertisementsController.Init");
  AdvertisementsController::Init();
  Step("RevivalsController.Initialize");
  RevivalsController::Initialize();
  Step("Settings.Init");
  Settings::Init();
  Step("PlayerData.Init");
  PlayerData::Init();
  Step("CinemaController.Init");
  CinemaController::Init();
  Step("GameManager.Initialization");
  GameManager::Initialization();
  Step("FxManager.Init");
  FxManager::Init();
  Step("Session");
  // Counts the starts of the game: a missing key loads as 0, so the first run stores 1 and the
  // next one 2.
  PrefsSerializer::Save<int32_t>(kSessionKey, PrefsSerializer::Load<int32_t>(kSessionKey, 0) + 1);
  engine::PlayerPrefs::Save();
  Step("HeadphonesText.Fade");
  if (Text* hint = _headphonesText.Get()) {
    // The hint must be fully transparent first, or the one-second fade to 1 would start from
    // whatever alpha it already had.
    Tarnwick::Extensions::TextExtensions::SetAlpha(hint, 0);
    ShortcutExtensionsText::DOFade(hint, 1, kHeadphonesFade, false);
  }
  Step("Loading");
  engine::Routines::Start(this, Loading());
}

// Each co_await finishes before the next load begins, so the managers never load side by side. The
// pages, popups and message boxes are all loaded before the pool is filled, and no page is opened
// until the end.
engine::Routine LoadingPage::Loading() {
  Step("Loading.PageManager.LoadAll");
  if (engine::GameObject* indicator = _loadingIndicator.Get()) indicator->SetActive(true);
  co_await PageManager::LoadAll();
  Step("Loading.PopupManager.LoadAll");
  co_await PopupManager::LoadAll();
  Step("Loading.MessageBoxManager.LoadAll");
  co_await MessageBoxManager::LoadAll();
  Step("Loading.Recycler.PrePool");
  co_await Recycler::PrePool(nullptr);
  // The time may have arrived while the views were loading, in which case there is no wait at all.
  // Otherwise the flag is checked every 0.1 s, which adds at most about that much delay after it
  // is set.
  Step("Loading.WaitForTime");
  while (!_timeLoaded) co_await engine::WaitSeconds(kTimePoll);
  Step("Loading.AnalyticsEvents.LoadingFinished");
  // The reported duration includes the wait for the time but not the opening of the first page.
  AnalyticsEvents::LoadingFinished(static_cast<double>(engine::Time::time() - _loadingStartTime));
  Step("Loading.TutorialStep1");
  if (!Tutorial::IsOver()) Analytics::SetTutorialStep(1);
  Step("Loading.Notifications.RequestNotificationPermissions");
  Tarnwick::Notifications::RequestNotificationPermissions();
  Step("Loading.CalculateScreenResolution");
  // Comes after the views are loaded and before the first page opens, so views that subscribed
  // while loading can hear the event before that page is opened.
  CalculateScreenResolution();
  // A requested level wins over the tutorial state: with StartLevel 7 the game page opens at level
  // 7 even if the tutorial is not over. With 0, the tutorial alone decides between the main page
  // and level 1.
  if (StartLevel > 0) {
    Step("Loading.Open.GamePage");
    PageManager::Open<GamePage>(MakeViewParam(GamePage::kLevelIndexKey, StartLevel));
  } else if (Tutorial::IsOver()) {
    Step("Loading.Open.MainPage");
    PageManager::Open<MainPage>();
  } else {
    Step("Loading.Open.GamePage");
    PageManager::Open<GamePage>(MakeViewParam(GamePage::kLevelIndexKey, 1));
  }
}

// Setting the flag comes last because it releases the coroutine: the first page must not open
// before these controllers are ready. The global timer starts after them for a similar reason, so
// this start brings no tick before they are set up.
void LoadingPage::OnTimeLoaded() {
  Step("OnTimeLoaded.FreeChestController.Initialize");
  FreeChestController::Initialize();
  Step("OnTimeLoaded.BoostersManager.Initialize");
  BoostersManager::Initialize();
  Step("OnTimeLoaded.DailyQuestsController.Init");
  DailyQuestsController::Init();
  Step("OnTimeLoaded.DailyController.Init");
  DailyController::Init();
  Step("OnTimeLoaded.GlobalTimer.Start");
  GlobalTimer::Start();
  _timeLoaded = true;
}

// Measures the screen through the camera that draws this page's layer. A 4:3 screen gives 1.33,
// below 1.55, and raises the event; 16:9 gives 1.78 and does not. Without a camera, or with a
// height of zero that could not be divided by, nothing is raised.
void LoadingPage::CalculateScreenResolution() {
  engine::SpriteCamera* camera = CameraManager::GetSpriteCamera(gameObject()->layer(), false);
  if (!camera) return;
  const engine::Rect extents = camera->ScreenExtents();
  if (extents.height <= 0) return;
  if (extents.width / extents.height < kNarrowRatio) ScreenResolutionChanged.Raise();
}
