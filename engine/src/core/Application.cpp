/*
 * Runs the program's life cycle and its frame loop over one process-wide state object. Init sets
 * up paths, input script and window, then loads the first scene between two rounds of load hooks;
 * Step advances one frame through a fixed order of phases; Shutdown saves and tears down. Run
 * chains the three. Quit only raises a flag, which Step reads at the end of the frame, so a frame
 * once begun is completed. Other code joins the loop through phase handlers, called in the order
 * they were added.
 */
#include "engine/Application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>
#include <vector>

#include "Hooks.h"
#include "Window.h"
#include "World.h"
#include "engine/File.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace engine {
namespace {

struct PhaseHandler {
  int id;
  FramePhase phase;
  std::function<void()> fn;
};

struct AppState {
  AppConfig config;
  bool initialised = false;
  bool playing = false;
  bool quitRequested = false;
  bool focused = true;
  bool paused = false;
  int targetFrameRate = -1;
  std::string dataPath;
  std::string assetsPath;
  std::vector<PhaseHandler> handlers;
  int nextHandlerId = 1;
  std::vector<std::function<void()>> beforeScene, afterScene;
  InputScript script;
  bool hasScript = false;
  double fixedAccumulator = 0;
  double realNow = 0;
  std::chrono::steady_clock::time_point start, lastFrame;
  std::unique_ptr<Window> window;
};
// Built on first use, so static initialisers in other source files can call in without depending
// on their order.
AppState& A() {
  static AppState a;
  return a;
}
// Hooks are registered from static initialisers, before A() may be safe to reset.
std::vector<std::pair<LoadHookTime, std::function<void()>>>& LoadHooks() {
  static std::vector<std::pair<LoadHookTime, std::function<void()>>> h;
  return h;
}

void RunPhase(FramePhase phase) {
  // The copy also means that changes take effect from the next run of a phase: a handler removed
  // by an earlier one in this run is still called once more.
  auto handlers = A().handlers;  // a handler may add or remove handlers
  for (auto& h : handlers) {
    if (h.phase != phase) continue;
    // Caught per handler, so one that throws is logged and those after it still run.
    try {
      h.fn();
    } catch (const std::exception& e) {
      Log::Exception(Str("Frame phase handler threw: ", e.what()));
    }
  }
}

std::string DefaultDataPath() {
  // A variable that is set but empty counts as not set.
  if (const char* env = std::getenv("RHYTHM_RUNNER_DATA"); env && *env) return env;
  // SDL allocates this string, hence the SDL_free below, and returns null on failure. The path
  // ends in a separator, which is trimmed because callers append "/prefs.json"; a lone "/" is
  // kept.
  char* pref = SDL_GetPrefPath("Tarnwick", "RhythmRunner");
  std::string path = pref ? pref : "./data";
  SDL_free(pref);
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string DefaultAssetsPath() {
  if (const char* env = std::getenv("RR_ASSETS_DIR"); env && *env) return env;
  return "assets";
}

void CallHooks(LoadHookTime when) {
  for (auto& [t, fn] : LoadHooks()) {
    if (t != when) continue;
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Exception(Str("Load hook threw: ", e.what()));
    }
  }
}

void HandleWindowEvents() {
  AppState& a = A();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // The window code sees each event before the application acts on it, as acting may broadcast
    // to behaviours.
    Window::Translate(e, a.window.get());
    switch (e.type) {
      case SDL_QUIT:
        Application::Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocused(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocused(true);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        Application::SetPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        Application::SetPaused(false);
        break;
      default:
        break;
    }
  }
}

}  // namespace

// Fills c as it goes, so after a false return it may hold the arguments read before the bad one.
bool Application::ParseArgs(int argc, char** argv, AppConfig& c, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument as the option's value and moves i past it, so the loop does not read
    // it as an option. At the end of the list it sets error and returns null.
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        error = Str(arg, " needs ", what);
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--headless") {
      c.headless = true;
    } else if (arg == "--frames") {
      const char* v = value("a number of frames");
      if (!v) return false;
      char* end = nullptr;
      long long n = std::strtoll(v, &end, 10);
      // The whole text must be a number: "12x" stops at the x and is refused.
      if (!end || *end || n < 0) {
        error = Str("--frames needs a number of frames, not '", v, "'");
        return false;
      }
      c.frames = n;
    } else if (arg == "--data-dir") {
      const char* v = value("a folder");
      if (!v) return false;
      c.dataDir = v;
    } else if (arg == "--assets") {
      const char* v = value("a folder");
      if (!v) return false;
      c.assetsDir = v;
    } else if (arg == "--input") {
      const char* v = value("a script file");
      if (!v) return false;
      c.inputScript = v;
    } else {
      error = Str("unknown argument '", arg, "'");
      return false;
    }
  }
  return true;
}

bool Application::Init(const AppConfig& config) {
  AppState& a = A();
  // A second Init first ends the running session, so saved preferences and loaded objects are
  // dealt with before the state is reset.
  if (a.initialised) Shutdown();
  a.config = config;
  a.quitRequested = false;
  a.focused = true;
  a.paused = false;
  a.fixedAccumulator = 0;
  a.realNow = 0;
  Time::Reset();
  Input::Reset();
  Screen::SetSize(config.width, config.height);

  a.dataPath = config.dataDir.empty() ? DefaultDataPath() : config.dataDir;
  if (!File::CreateDirectories(a.dataPath)) Log::Error(Str("Can't create the data folder ", a.dataPath));
  PlayerPrefs::SetFilePath(a.dataPath + "/prefs.json");
  a.assetsPath = config.assetsDir.empty() ? DefaultAssetsPath() : config.assetsDir;
  Resources::SetRoot(a.assetsPath);

  a.hasScript = false;
  if (!config.inputScript.empty()) {
    std::string error;
    if (!a.script.LoadFile(config.inputScript, error)) {
      Log::Error(error);
      return false;
    }
    a.hasScript = true;
  }

  if (!config.headless) {
    a.window = Window::Open(config.title, config.windowWidth, config.windowHeight);
    // Failing here or on the script leaves initialised false, so a later Shutdown returns at once.
    if (!a.window) return false;
    // The drawable size in pixels replaces the configured size, as the two can differ on
    // high-density displays.
    Screen::SetSize(a.window->drawableWidth(), a.window->drawableHeight());
  }
  // Taken after the window has opened, so that the first frame's delta does not include that wait.
  // Time spent in the hooks and scene loading below does count.
  a.start = a.lastFrame = std::chrono::steady_clock::now();
  a.initialised = true;
  a.playing = true;

  CallHooks(LoadHookTime::BeforeSceneLoad);
  if (!config.firstScene.empty()) {
    // If the scene cannot be loaded, one is created under the same name, before the AfterSceneLoad
    // hooks run.
    if (!SceneManager::LoadScene(config.firstScene, LoadSceneMode::Single))
      SceneManager::CreateScene(config.firstScene);
  }
  CallHooks(LoadHookTime::AfterSceneLoad);
  return true;
}

bool Application::Step() {
  AppState& a = A();
  if (!a.playing) return false;
  World& w = World::Get();

  float delta;
  if (a.config.headless) {
    // Headless frames advance by a fixed 1/60 s and never sleep, so time in a run depends on the
    // number of frames and not on the machine's speed.
    delta = 1.0f / 60.0f;
    a.realNow += delta;
  } else {
    auto now = std::chrono::steady_clock::now();
    delta = std::chrono::duration<float>(now - a.lastFrame).count();
    a.lastFrame = now;
    a.realNow = std::chrono::duration<double>(now - a.start).count();
    HandleWindowEvents();
  }
  Time::BeginFrame(a.realNow, delta);
  // Needs the frame count that Time::BeginFrame has just updated, and comes before
  // Input::BeginFrame, as window events do.
  if (a.hasScript) a.script.Feed(Time::frameCount());
  Input::BeginFrame();

  SceneManager::ProcessPending();
  Resources::ProcessPending();
  RunPhase(FramePhase::EarlyUpdate);
  w.RunStarts();

  a.fixedAccumulator += Time::deltaTime();
  const double fixedDt = Time::fixedDeltaTime();
  // Runs as many fixed steps as the gathered time covers and carries the rest over. With a step of
  // 0.02 and frames of 1/60 s, the first frame runs none (0.0167), the second one (0.0333, leaving
  // 0.0133). The 1e-9 keeps a sum that rounds to just under a full step from being put off a
  // frame.
  while (a.fixedAccumulator + 1e-9 >= fixedDt) {
    a.fixedAccumulator -= fixedDt;
    Time::BeginFixedStep();
    w.ForEachUpdating([](Behaviour* b) { detail::CallHook(b, "FixedUpdate", [&] { b->FixedUpdate(); }); });
    RunPhase(FramePhase::PhysicsStep);
    RunPhase(FramePhase::AfterPhysicsStep);
    Routines::RunPhysicsStepPass();
    Time::EndFixedStep();
  }

  w.ForEachUpdating([](Behaviour* b) { detail::CallHook(b, "Update", [&] { b->Update(); }); });
  Routines::RunFramePass();
  RunPhase(FramePhase::AfterUpdate);
  w.ForEachUpdating([](Behaviour* b) { detail::CallHook(b, "LateUpdate", [&] { b->LateUpdate(); }); });
  RunPhase(FramePhase::Visibility);
  if (a.window) a.window->BeginFrame();
  RunPhase(FramePhase::Render);
  if (a.window) a.window->EndFrame();
  RunPhase(FramePhase::Audio);
  RunPhase(FramePhase::EndOfFrame);

  // Clean-up waits until the last phase has run, so the phases above do not have objects removed
  // by it midway.
  FlushPendingDestroys();
  w.Compact();
  PlayerPrefs::FlushIfDirty();

  // A negative limit means no limit. A limit of 0 still runs one frame, because the test comes at
  // the end.
  if (a.config.frames >= 0 && Time::frameCount() >= a.config.frames) a.quitRequested = true;
  if (a.quitRequested) {
    // Sent while playing is still true, so receivers can still see the application as playing. The
    // first argument selects the event: 0 for pause, 1 for focus, 2 for quit.
    w.BroadcastApplication(2, false);
    a.playing = false;
    return false;
  }
  if (!a.config.headless && a.targetFrameRate > 0) {
    auto budget = std::chrono::duration<double>(1.0 / a.targetFrameRate);
    // Measured from the start of this frame: at 50 fps the budget is 20 ms, so 12 ms of work
    // leaves 8 ms to sleep. The sleep becomes part of the next frame's delta.
    auto spent = std::chrono::steady_clock::now() - a.lastFrame;
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
  }
  return true;
}

int Application::Run(const AppConfig& config) {
  if (!Init(config)) return 1;
  while (Step()) {
  }
  Shutdown();
  return 0;
}

void Application::Quit() {
  A().quitRequested = true;
}

void Application::Shutdown() {
  AppState& a = A();
  if (!a.initialised) return;
  a.playing = false;
  // Preferences are saved before anything is torn down, and the window goes last, after the world
  // and the resources.
  PlayerPrefs::Save();
  Routines::Shutdown();
  World::Get().Reset();
  Resources::UnloadAll();
  a.window.reset();
  a.initialised = false;
}

bool Application::isHeadless() {
  return A().config.headless;
}
bool Application::isPlaying() {
  return A().playing;
}
bool Application::isFocused() {
  return A().focused;
}
bool Application::isPaused() {
  return A().paused;
}

void Application::SetPaused(bool paused) {
  AppState& a = A();
  // Repeats are dropped, so losing focus and then entering the background pauses, saves and
  // broadcasts just once.
  if (a.paused == paused) return;
  a.paused = paused;
  if (paused) PlayerPrefs::Save();
  World::Get().BroadcastApplication(0, paused);
}

void Application::SetFocused(bool focused) {
  AppState& a = A();
  if (a.focused == focused) return;
  a.focused = focused;
  World::Get().BroadcastApplication(1, focused);
  // On the desktop, losing focus stands for being sent to the background.
  SetPaused(!focused);
}

int Application::targetFrameRate() {
  return A().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
  A().targetFrameRate = fps;
}
std::string Application::persistentDataPath() {
  return A().dataPath;
}
std::string Application::assetsPath() {
  return A().assetsPath;
}
std::string Application::version() {
  return Platform::Version();
}
std::string Application::productName() {
  return Platform::ProductName();
}
std::string Application::identifier() {
  return Platform::ApplicationIdentifier();
}
RuntimePlatform Application::platform() {
  return Platform::Current();
}

int Application::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
  // Ids start at 1 and are not reused, so removing an old id twice cannot hit a newer handler.
  // Handlers stay registered across Shutdown and a new Init.
  int id = A().nextHandlerId++;
  A().handlers.push_back({id, phase, std::move(handler)});
  return id;
}

void Application::RemovePhaseHandler(int id) {
  std::erase_if(A().handlers, [id](const PhaseHandler& h) { return h.id == id; });
}

void Application::AddLoadHook(LoadHookTime when, std::function<void()> hook) {
  // A hook added after its moment has passed waits for the next Init.
  LoadHooks().emplace_back(when, std::move(hook));
}

}  // namespace engine
