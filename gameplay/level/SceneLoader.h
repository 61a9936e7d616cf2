#pragma once
// (Re)loads the additive level scene "LoaderLevel" and builds the level in it, behind an
// input blocker and, when asked, the sliding screen transition.
#include <functional>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class Transition;

class SceneLoader {
 public:
  static constexpr const char* SceneName = "LoaderLevel";

  static engine::Event<> Loaded;
  static engine::Event<> LoadStarted;
  static engine::Handle<Transition> _transition;

  // Starts the load routine on the main-thread host and returns at once.
  static void Load(int levelIndex, bool useTransition, std::function<void()> onComplete);
  // Registers the scene "LoaderLevel": an object carrying the level loader.
  static void RegisterScene();

 private:
  static engine::Routine LoadRoutine(int levelIndex, bool useTransition, std::function<void()> onComplete);
};
