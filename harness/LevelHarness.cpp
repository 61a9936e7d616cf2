/*
 * Plays a single level outside the normal screens, either scripted and headless or in a window
 * with live input. Play loads the level, feeds it the input track frame by frame and gathers a
 * RunOutcome through event subscriptions; it needs an application that is already initialised.
 * RunFromCommandLine supplies that application around Play and turns the outcome into printed text
 * and an exit code. PlayWindowed has its own loop and moves between waiting, running and
 * restarting. Both paths go through StartRunServices before they load a level.
 */
#include "harness/LevelHarness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/ApplicationObserver.h"
#include "core/RemoteData.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Modules.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/fx/FxComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "gameplay/level/SceneLoader.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/ProgressBar.h"
#include "gameplay/run/RevivalsController.h"
#include "gameplay/run/TemporarySaver.h"
#include "harness/LayerWiring.h"
#include "meta/characters/CharactersManager.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/rewards/DailyController.h"
#include "meta/rewards/DailyQuestsController.h"
#include "meta/rewards/FreeChestController.h"
#include "screens/Registration.h"
#include "services/analytics/Analytics.h"

namespace {

// Run time is counted in frames of this length, not measured, so the same track gives the same
// time stamps on a slow or a fast machine.
constexpr double kFrame = 1.0 / InputTrack::kFramesPerSecond;

// Takes the tutorial steps while a run is being recorded; analytics has no way to
// unregister a service, so it outlives the run and then forwards nothing.
class StepTap : public IPrimaryAnalytics {
 public:
  // Both pointers refer to locals of Play. Play sets them on entry and clears target before it
  // returns; since ReportTutorialStep tests target first, clock is not read between runs.
  RunOutcome* target = nullptr;
  const double* clock = nullptr;
  void SendCustomEvent(const std::string&, const AnalyticsParams*) override {}
  void ReportTutorialStep(int step) override {
    if (!target) return;
    target->tutorialSteps.push_back(step);
    target->events.push_back({*clock, "tutorial:" + std::to_string(step)});
  }
};

std::string Fixed1(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// The level's progress bar, kept across level loads; null without its template.
ProgressBar* AddProgressBar() {
  auto prefab = engine::Resources::Load<engine::Prefab>("UI/Hud/LevelProgress");
  if (!prefab) return nullptr;
  engine::GameObject* g = engine::Instantiate(*prefab);
  if (!g) return nullptr;
  engine::DontDestroyOnLoad(g);
  // Can be null when the template has no ProgressBar component, so callers test the result just as
  // for a missing template.
  return g->GetComponent<ProgressBar>();
}

}  // namespace

// Splits at commas and returns the times in ascending order: "3,1.5" gives 1.5 and 3. Empty text,
// a doubled comma or a trailing comma produces an empty item and fails, and a failure leaves the
// list empty.
bool LevelHarness::ParseShotTimes(const std::string& text, std::vector<double>& times, std::string& error) {
  times.clear();
  size_t begin = 0;
  while (true) {
    const size_t comma = text.find(',', begin);
    const std::string item =
        text.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
    char* end = nullptr;
    const double t = std::strtod(item.c_str(), &end);
    // For an empty item strtod stops at once on the terminator, so the end check alone would
    // accept it as 0; that is why emptiness is tested separately.
    if (item.empty() || *end != '\0' || !std::isfinite(t) || t < 0) {
      error = "--shots needs run times in seconds separated by commas, not '" + text + "'";
      times.clear();
      return false;
    }
    times.push_back(t);
    if (comma == std::string::npos) break;
    begin = comma + 1;
  }
  std::sort(times.begin(), times.end());
  return true;
}

std::string LevelHarness::ShotPath(const std::string& dir, int level, double time) {
  char buf[64];
  // %g drops trailing zeros and keeps six significant digits: level 3 at 1.5 gives
  // "level3-1.5.png", at 2.0 "level3-2.png". Times that agree in those six digits share one file
  // name.
  std::snprintf(buf, sizeof buf, "level%d-%g.png", level, time);
  return (std::filesystem::path(dir.empty() ? "." : dir) / buf).string();
}

std::string RunOutcome::Summary() const {
  // nearbyint follows the current rounding mode, by default halves to even, so 42.5 is shown as
  // 42% and 43.5 as 44%.
  const std::string percent = std::to_string(static_cast<int>(std::nearbyint(progress))) + "%";
  switch (end) {
    case End::Finished:
      return "finished level " + std::to_string(level) + " in " + Fixed1(seconds) + " s, " +
             std::to_string(stars) + (stars == 1 ? " star, " : " stars, ") + std::to_string(coins) +
             (coins == 1 ? " coin" : " coins");
    case End::Died:
      return "died at x=" + Fixed1(x) + " (" + percent + ")";
    case End::TimedOut:
      return "timed out at x=" + Fixed1(x) + " (" + percent + ") after " + Fixed1(seconds) + " s";
    case End::NotLoaded:
      break;
  }
  return "level " + std::to_string(level) + " could not be loaded";
}

namespace {
// Takes effect at the next StartRunServices, not at once. Without a value the current character is
// left as it is, so clearing the choice does not undo an earlier one.
std::optional<CharacterType> gWornCharacter;

// What a level run needs before it can be played: the render, physics and effect
// components its templates use, the layers' hooks, and what the loading page starts in
// the full game.
void StartRunServices() {
  // Runs again for every Play call in a process. The wiring comes first because the services
  // started below may call through the hook tables.
  engine::InstallEngineModules();
  Tarnwick::RegisterScreens();
  ConnectLayers();
  // The characters come before the remote settings, as on the loading page.
  if (!CharactersManager::IsInitialized()) CharactersManager::Init();
  if (gWornCharacter) CharactersManager::SetCurrent(*gWornCharacter);
  RemoteData::Initialize();
  LevelsController::Initialize();
  RevivalsController::Initialize();
  // What the loading page starts once network time has arrived or failed, from the
  // saved files of the data folder; a level run asks for no network time, so the device
  // clock stands in for it.
  FreeChestController::Initialize();
  BoostersManager::Initialize();
  DailyQuestsController::Init();
  DailyController::Init();
}
}  // namespace

void LevelHarness::WearCharacter(std::optional<CharacterType> type) {
  gWornCharacter = type;
}

RunOutcome LevelHarness::Play(const Options& options) {
  RunOutcome out;
  out.level = options.level;
  // During loading the clock counts up from minus the timeout to zero, so one number serves as
  // both time stamp and deadline. With a timeout of 10 s, an event after 60 loading frames is
  // stamped -9.
  double clock = -options.loadTimeoutSeconds;

  StartRunServices();
  // Created and registered by the first run only; later runs reuse the same object and just point
  // it at their own outcome and clock.
  static std::shared_ptr<StepTap> tap = [] {
    auto t = std::make_shared<StepTap>();
    Analytics::RegisterPrimaryProvider(t);
    return t;
  }();
  tap->target = &out;
  tap->clock = &clock;

  bool finished = false, died = false, loaded = false;
  // Captures the clock by reference, so each entry is stamped with the time at which its event is
  // raised.
  auto note = [&](std::string what) { out.events.push_back({clock, std::move(what)}); };
  std::vector<std::pair<engine::Event<>*, engine::Subscription>> subs;
  // Keeps the event's address beside the subscription, so that one loop at the end can detach all
  // these handlers.
  auto on = [&](engine::Event<>& e, std::function<void()> f) { subs.push_back({&e, e.Add(std::move(f))}); };
  on(LevelManager::OnLoaded, [&] { note("loaded"); });
  on(LevelManager::GameStarted, [&] { note("started"); });
  on(LevelManager::PlayerDeath, [&] {
    note("death");
    // The position is read while the event is being raised, before a restart could move the
    // player. If the transform is already gone, the death is still noted but no position is added.
    if (engine::Transform* t = LevelManager::PlayerTransform.Get()) out.deaths.push_back(t->position());
    died = true;
  });
  on(LevelManager::GameFinished, [&] {
    note("finished");
    finished = true;
  });
  on(LevelManager::CloseStart, [&] { note("close"); });
  // This is the event that ends the loading loop; LevelManager::OnLoaded above is only noted.
  on(SceneLoader::Loaded, [&] { loaded = true; });
  // Which lives the run counts with: the current character's, as the loading page left them.
  auto lives = RevivalsController::LivesReset.Add([](CharacterLives* l) {
    if (!l) return;
    engine::Log::Info(engine::Str("[LevelHarness] Playing as ",
                                  CharacterTypeName(CharactersManager::Current()), ": ", l->PermanentLives,
                                  " permanent, ", l->CurrentConsumableLives(), " of ",
                                  l->MaxConsumableLives(), " restorable lives"));
  });
  auto paused = LevelManager::Paused.Add([&](bool p) { note(std::string("paused:") + (p ? "1" : "0")); });
  auto restart = LevelManager::Restart.Add([&](bool c) { note(std::string("restart:") + (c ? "1" : "0")); });
  // An event that repeats the last known amount updates nothing and leaves no note.
  auto coins = TemporarySaver::CoinsChanged.Add([&](int c) {
    if (c != out.coins) note("coins:" + std::to_string(c));
    out.coins = c;
  });

  engine::Subscription hudSub;
  if (options.progressBar) {
    if (ProgressBar* hud = AddProgressBar()) {
      // The handler keeps a handle, not the raw pointer, so a bar destroyed in the meantime is
      // skipped instead of being dereferenced.
      engine::Handle<ProgressBar> handle = hud;
      hudSub = SceneLoader::Loaded.Add([handle] {
        if (ProgressBar* h = handle.Get()) h->Init();
      });
    }
  }

  SceneLoader::Load(options.level, false, nullptr);
  // Loading spans several frames, so the application has to be stepped for it to progress. The
  // loop ends on success, at the deadline or when the application stops.
  while (!loaded && clock < 0) {
    if (!engine::Application::Step()) break;
    clock += kFrame;
  }

  // If the level did not load in time or is not initialised, the run is skipped and only what was
  // noted so far is returned.
  if (loaded && LevelManager::IsInitialized) {
    // Set to zero before StartGame, so that whatever is noted during that call is stamped 0.
    clock = 0;
    LevelManager::StartGame();
    const auto& track = options.input.events();
    size_t next = 0;
    const auto limit =
        static_cast<int64_t>(std::llround(options.timeoutSeconds * InputTrack::kFramesPerSecond));
    std::vector<double> shotTimes = options.shotTimes;
    std::sort(shotTimes.begin(), shotTimes.end());
    size_t nextShot = 0;
    int64_t frame = 0;
    // In pass number 90 the clock still reads 90 / 60 = 1.5 s during the step, because it is
    // advanced afterwards. An input event for frame 90 and the game events it causes in that step
    // therefore carry the same time.
    for (; frame < limit && !finished && !died; ++frame) {
      // Injected input is applied when the next frame begins.
      while (next < track.size() && track[next].frame <= frame)
        engine::Input::InjectKey(engine::KeyCode::Space, track[next++].down);
      if (!engine::Application::Step()) break;
      // Computed from the frame number instead of adding kFrame each time, so rounding errors do
      // not pile up over a long run.
      clock = static_cast<double>(frame + 1) * kFrame;
      if (options.onFrame) options.onFrame(clock);
      // The frame just drawn is the first at or past the shot's time.
      for (; nextShot < shotTimes.size() && clock + 1e-9 >= shotTimes[nextShot]; ++nextShot) {
        // Several times can fall on one frame: 1.49 and 1.5 are both reached when the clock reads
        // 1.5, and each gets its own file. The 1e-9 slack absorbs rounding in the clock, which
        // could otherwise delay a shot by a frame.
        const std::string path = ShotPath(options.shotsDir, options.level, shotTimes[nextShot]);
        // A shot that fails is logged and left out of the list, but its time still counts as
        // handled. RunFromCommandLine notices the gap by comparing the two counts.
        if (engine::RenderSystem::Screenshot(path))
          out.shots.push_back(path);
        else
          engine::Log::Error("[LevelHarness] could not write the screenshot " + path);
      }
      if (options.stopAfterLastShot && !shotTimes.empty() && nextShot == shotTimes.size()) break;
    }
    // The track may end on a press, or the run may stop before the matching release. Without this
    // the key would still be down when the next run in the same process begins.
    engine::Input::InjectKey(engine::KeyCode::Space, false);
    out.seconds = clock;
    // Finishing takes precedence when both flags were set in one step. TimedOut also covers a run
    // stopped after its last shot or by the application.
    out.end = finished ? RunOutcome::End::Finished : died ? RunOutcome::End::Died : RunOutcome::End::TimedOut;
    if (engine::Transform* t = LevelManager::PlayerTransform.Get()) out.x = t->position().x;
    out.progress = finished ? 100.0f : LevelManager::Progress();
    const auto& taken = TemporarySaver::Instance().CollectedStars;
    out.stars = static_cast<int>(std::count(taken.begin(), taken.end(), true));
    out.coins = TemporarySaver::Instance().Coins();
  }

  // The handlers capture locals of this function by reference, so all of them have to be detached
  // before it returns; an event raised later would otherwise write to dead variables.
  for (auto& [event, sub] : subs) event->Remove(sub);
  SceneLoader::Loaded.Remove(hudSub);
  LevelManager::Paused.Remove(paused);
  RevivalsController::LivesReset.Remove(lives);
  LevelManager::Restart.Remove(restart);
  TemporarySaver::CoinsChanged.Remove(coins);
  tap->target = nullptr;
  return out;
}

// Without screenshots the exit code is 0 for a finished level, 1 for a death or timeout and 2 when
// the run could not take place. With screenshots it is 0 if every one was written and 2 otherwise,
// however the run ended. The input file and the output folder are checked before the application
// starts, so those errors need no shutdown.
int LevelHarness::RunFromCommandLine(engine::AppConfig config, int level, const std::string& inputPath,
                                     const std::vector<double>& shotTimes, const std::string& shotsDir) {
  Options options;
  options.level = level;
  options.shotTimes = shotTimes;
  options.shotsDir = shotsDir.empty() ? "." : shotsDir;
  options.stopAfterLastShot = true;
  std::string error;
  if (!inputPath.empty() && !options.input.LoadFile(inputPath, error)) {
    std::fprintf(stderr, "rhythm-runner: %s\n", error.c_str());
    return 2;
  }
  const bool shots = !shotTimes.empty();
  if (shots) {
    std::error_code ec;
    std::filesystem::create_directories(options.shotsDir, ec);
    if (ec) {
      std::fprintf(stderr, "rhythm-runner: cannot make %s: %s\n", options.shotsDir.c_str(),
                   ec.message().c_str());
      return 2;
    }
  }
  config.headless = true;
  config.firstScene = "";
  config.inputScript.clear();  // the track drives the input, not an engine script
  // A headless run wants no pictures unless it takes screenshots: then it draws offscreen.
  engine::RenderSystem::SetDrawing(shots);
  if (!engine::Application::Init(config)) {
    std::fprintf(stderr, "rhythm-runner: the application did not start\n");
    return 2;
  }
  // Comes after Init because it needs a running application, and from here on each early return
  // has to shut that application down.
  if (shots && !engine::RenderSystem::UseOffscreenGL(config.width, config.height)) {
    std::fprintf(stderr, "rhythm-runner: screenshots need OpenGL, and there is none\n");
    engine::Application::Shutdown();
    return 2;
  }
  // The shots show the level as the player sees it, progress bar included.
  options.progressBar = shots;
  const RunOutcome outcome = Play(options);
  // The process ends as the game's does, so what is saved on quit (the quests'
  // progress, the boosters) is saved.
  Tarnwick::ApplicationObserver::Quit();
  // The result and the shot paths go to stdout and the problems to stderr, so a calling script can
  // read the two apart.
  std::printf("%s\n", outcome.Summary().c_str());
  for (const std::string& path : outcome.shots) std::printf("shot: %s\n", path.c_str());
  std::fflush(stdout);
  // Play adds at most one path for each requested time, so equal counts mean that none was missed.
  const bool allShots = outcome.shots.size() == shotTimes.size();
  if (!allShots)
    std::fprintf(stderr, "rhythm-runner: %zu of %zu screenshots taken; the run ended at %.2f s\n",
                 outcome.shots.size(), shotTimes.size(), outcome.seconds);
  if (shots) engine::RenderSystem::Shutdown();
  engine::Application::Shutdown();
  if (shots) return allShots ? 0 : 2;
  switch (outcome.end) {
    case RunOutcome::End::Finished:
      return 0;
    case RunOutcome::End::Died:
    case RunOutcome::End::TimedOut:
      return 1;
    case RunOutcome::End::NotLoaded:
      break;
  }
  return 2;
}

int LevelHarness::PlayWindowed(engine::AppConfig config, int level) {
  config.headless = false;
  config.firstScene = "";
  config.inputScript.clear();
  if (!engine::Application::Init(config)) {
    std::fprintf(stderr, "rhythm-runner: the window did not open\n");
    return 2;
  }
  // Frames are paced for a person watching, unlike the headless run, which steps as fast as it
  // can.
  engine::Application::SetTargetFrameRate(60);
  StartRunServices();

  // Loading becomes Waiting when the level is loaded, and a tap turns Waiting into Running. The
  // death and finish events lead to Dead or Finished, and after a pause both return to Waiting for
  // the next tap.
  enum class State { Loading, Waiting, Running, Dead, Finished } state = State::Loading;
  float wait = 0;
  // The progress bar sits on the screen the whole time; it follows each loaded level.
  ProgressBar* hud = AddProgressBar();
  auto loadedSub = SceneLoader::Loaded.Add([&] {
    state = State::Waiting;
    if (hud) hud->Init();
  });
  // Sets the pause that the main loop counts down: 0.8 s after a death, about 48 frames at 60 a
  // second, and 2 s after the finish.
  auto deathSub = LevelManager::PlayerDeath.Add([&] {
    state = State::Dead;
    wait = 0.8f;
  });
  auto finishSub = LevelManager::GameFinished.Add([&] {
    state = State::Finished;
    wait = 2.0f;
  });
  SceneLoader::Load(level, false, nullptr);
  while (engine::Application::Step()) {
    // Mouse, jump, submit and a new touch count alike. These are tests for the frame in which the
    // press begins, so holding a button down does not start the next attempt.
    const bool tapped =
        engine::Input::GetMouseButtonDown(0) || engine::Input::GetButtonDown("Jump") ||
        engine::Input::GetButtonDown("Submit") ||
        (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Application::Quit();
    switch (state) {
      case State::Waiting:
        if (tapped && LevelManager::IsInitialized) {
          state = State::Running;
          LevelManager::StartGame();
        }
        break;
      case State::Dead:
      case State::Finished:
        // Unscaled time keeps the pause the same length even if the game slows or stops its own
        // time.
        wait -= engine::Time::unscaledDeltaTime();
        if (wait <= 0) {
          // After a death the run goes back to the last checkpoint; after the finish, to the start.
          LevelManager::RestartLevel(state == State::Dead);
          // Set only after the restart call, whose argument still needs to tell Dead from
          // Finished.
          state = State::Waiting;
        }
        break;
      default:
        break;
    }
  }
  // The handlers use this function's locals, so they are detached before shutdown, where a late
  // event could still reach them.
  SceneLoader::Loaded.Remove(loadedSub);
  LevelManager::PlayerDeath.Remove(deathSub);
  LevelManager::GameFinished.Remove(finishSub);
  engine::Application::Shutdown();
  return 0;
}
