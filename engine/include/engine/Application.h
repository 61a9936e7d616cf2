#pragma once
// The application: start-up, the frame loop and its phases, and the lifecycle
// events (quit, pause, focus). Per frame: input and window events; Start for the
// newly enabled; fixed steps (FixedUpdate, physics, contacts, end-of-step routines);
// Update; routines; tweens; LateUpdate; visibility; render; end-of-frame destroys.
#include <functional>
#include <string>

#include "engine/Platform.h"

namespace engine {

struct AppConfig {
  bool headless = false;
  int64_t frames = -1;      // stop after this many frames; -1 runs until quit
  std::string dataDir;      // persistent data path; empty picks the default
  std::string assetsDir;    // resource root; empty picks RR_ASSETS_DIR or ./assets
  std::string inputScript;  // headless input script file
  std::string firstScene = "Splash";
  int width = 540, height = 960;  // the headless screen
  // The window's size in points; 0 opens it landscape 16:9, fitted to the display and centred.
  int windowWidth = 0, windowHeight = 0;
  std::string title = "Rhythm Runner";
};

// Phases modules plug into, in frame order.
enum class FramePhase {
  EarlyUpdate,       // after input, before Start and the fixed steps
  PhysicsStep,       // once per fixed step, after FixedUpdate
  AfterPhysicsStep,  // contacts dispatched here
  AfterUpdate,       // after routines: tweens
  Visibility,        // after LateUpdate
  Render,
  Audio,  // headless pull mixing, end of frame
  EndOfFrame,
  Count
};

enum class LoadHookTime { BeforeSceneLoad, AfterSceneLoad };

class Application {
 public:
  // Parses the command line (--headless, --frames N, --data-dir DIR, --input FILE,
  // --assets DIR). Returns false with a message on a bad argument.
  static bool ParseArgs(int argc, char** argv, AppConfig& config, std::string& error);

  // Opens the window (or not), sets paths, runs the before-scene hooks, loads the
  // first scene and the after-scene hooks.
  static bool Init(const AppConfig& config);
  // One frame of the loop. False once the application has quit.
  static bool Step();
  // Init + Step until quit or the frame limit; returns the exit code.
  static int Run(const AppConfig& config);
  // Asks the loop to stop after this frame; OnApplicationQuit runs before shutdown.
  static void Quit();
  // Tears everything down (the scenes, routines, prefs flush). Run calls it.
  static void Shutdown();

  static bool isHeadless();
  static bool isPlaying();
  static bool isFocused();
  static bool isPaused();
  // Simulates the platform sending the app to the background (true) and back.
  static void SetPaused(bool paused);
  static void SetFocused(bool focused);

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static std::string persistentDataPath();
  static std::string assetsPath();
  static std::string version();
  static std::string productName();
  static std::string identifier();
  static RuntimePlatform platform();

  static int AddPhaseHandler(FramePhase phase, std::function<void()> handler);
  static void RemovePhaseHandler(int id);
  // Functions that run before the first scene loads, and after it, in registration order.
  static void AddLoadHook(LoadHookTime when, std::function<void()> hook);
};

}  // namespace engine
