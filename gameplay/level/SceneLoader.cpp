/*
 * Replaces the current level with a freshly built one in a single coroutine that Load starts. The
 * blocker and the optional transition go up first, then the old scene is unloaded and the new one
 * loaded and filled. The covers go back to the recycler before Loaded is raised and onComplete
 * runs. The transition sits in a static handle that is looked up again after the waits.
 */
#include "gameplay/level/SceneLoader.h"

#include "core/MainThreadHelper.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/level/LevelLoader.h"
#include "gameplay/run/Transition.h"
#include "ui/core/Recycler.h"
#include "ui/views/Blocker.h"

engine::Event<> SceneLoader::Loaded{"SceneLoader.Loaded"};
engine::Event<> SceneLoader::LoadStarted{"SceneLoader.LoadStarted"};
engine::Handle<Transition> SceneLoader::_transition;

void SceneLoader::RegisterScene() {
  // A repeat call does nothing, which lets both the start-up hook and Load call this.
  if (engine::SceneManager::IsSceneRegistered(SceneName)) return;
  engine::SceneManager::RegisterScene(SceneName, [](engine::Scene&) {
    engine::GameObject* g = engine::GameObject::Create("LevelLoader");
    g->AddComponent<LevelLoader>();
  });
}

void SceneLoader::Load(int levelIndex, bool useTransition, std::function<void()> onComplete) {
  RegisterScene();
  Tarnwick::MainThreadHelper::StartRoutineFromMainThread(
      LoadRoutine(levelIndex, useTransition, std::move(onComplete)));
}

// Takes onComplete by value so the coroutine owns it across the waits; a reference could dangle
// once Load has returned.
engine::Routine SceneLoader::LoadRoutine(int levelIndex, bool useTransition,
                                         std::function<void()> onComplete) {
  LoadStarted.Raise();
  engine::Handle<Tarnwick::UI::Blocker> blocker = Tarnwick::UI::Recycler::Get<Tarnwick::UI::Blocker>();
  if (useTransition) {
    _transition = Tarnwick::UI::Recycler::Get<Transition>();
    if (Transition* t = _transition.Get()) {
      t->transform()->SetPosition({-55, 0, -20});
      engine::TransformTweens::DOMoveX(t->transform(), 0, 0.5f);
    }
    // Waits out the 0.5 s slide from x = -55 to 0, so the old level is unloaded only after it.
    co_await engine::WaitSeconds(0.5f);
  }
  // Additive loading would keep the old scene beside the new one, so it has to go first.
  if (engine::Scene* old = engine::SceneManager::GetSceneByName(SceneName); old && old->isLoaded())
    co_await engine::SceneManager::UnloadSceneAsync(old);
  co_await engine::SceneManager::LoadSceneAsync(SceneName, engine::LoadSceneMode::Additive);
  co_await LevelLoader::LoadAsync(Zones::Hell, levelIndex, nullptr);
  co_await engine::WaitSeconds(0.1f);
  if (useTransition) {
    if (Transition* t = _transition.Get()) engine::TransformTweens::DOMoveX(t->transform(), 55, 0.5f);
    co_await engine::WaitSeconds(0.5f);
    if (Transition* t = _transition.Get()) Tarnwick::UI::Recycler::Release(t);
    _transition = nullptr;
  }
  if (auto* b = blocker.Get()) Tarnwick::UI::Recycler::Release(b);
  Loaded.Raise();
  if (onComplete) onComplete();
}

void RegisterSceneLoader() {
  engine::Application::AddLoadHook(engine::LoadHookTime::BeforeSceneLoad,
                                   [] { SceneLoader::RegisterScene(); });
}
