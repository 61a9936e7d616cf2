/*
 * Builds scenes from registered functions, unloads them, and tracks which one is active. LoadScene
 * makes a new scene active while its builder runs, so that created objects land there. The async
 * calls store a request, and ProcessPending later carries it out through the same synchronous
 * functions and completes the operation. UnloadScene clears loaded_ but leaves the Scene object in
 * World's list, so lookups go through LoadedScenes, which filters on that flag.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <map>

#include "World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::map<std::string, SceneManager::Builder>& Builders() {
  static std::map<std::string, SceneManager::Builder> b;
  return b;
}

struct PendingOp {
  enum Kind { Load, Unload } kind;
  std::string name;
  LoadSceneMode mode;
  // Used by Unload requests; a Load request leaves it null and goes by name.
  Scene* scene;
  std::shared_ptr<AsyncState> state;
  int64_t dueFrame;
};
std::vector<PendingOp>& Pending() {
  static std::vector<PendingOp> p;
  return p;
}

Scene* NewScene(const std::string& name) {
  return World::Get().NewScene(name);
}

void DestroyRoots(Scene* s) {
  // Copy the handles first: destroying one root may destroy others.
  std::vector<Handle<GameObject>> roots;
  for (auto& r : s->GetRootGameObjects()) roots.emplace_back(r);
  for (auto& h : roots)
    if (GameObject* g = h.Get()) DestroyImmediate(g);
}

}  // namespace

void AsyncState::Complete() {
  // Makes a second call harmless, so callbacks run once.
  if (isDone) return;
  isDone = true;
  progress = 1;
  // isDone is already set here, so a callback that registers another one has it run at once rather
  // than added to this list.
  auto callbacks = std::move(onCompleted);
  onCompleted.clear();
  for (auto& f : callbacks) f();
}

void AsyncOperation::OnCompleted(std::function<void()> f) const {
  if (state_->isDone)
    f();
  else
    state_->onCompleted.push_back(std::move(f));
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
  // Registering a name again replaces its builder.
  Builders()[name] = std::move(builder);
}
bool SceneManager::IsSceneRegistered(const std::string& name) {
  return Builders().count(name) > 0;
}

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() {
  static Event<Scene*, LoadSceneMode> e("SceneManager.sceneLoaded");
  return e;
}
Event<Scene*>& SceneManager::sceneUnloaded() {
  static Event<Scene*> e("SceneManager.sceneUnloaded");
  return e;
}

Scene* SceneManager::CreateScene(const std::string& name) {
  // Checks loaded scenes, so the name of an unloaded scene is free again.
  if (GetSceneByName(name)) {
    Log::Error(Str("Can't create scene '", name, "': a loaded scene has that name"));
    return nullptr;
  }
  return NewScene(name);
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  // Looked up before anything is unloaded, so an unknown name leaves the current scenes as they
  // are.
  auto it = Builders().find(name);
  if (it == Builders().end()) {
    Log::Error(Str("Scene '", name, "' couldn't be loaded because it has not been added to the build"));
    return false;
  }
  World& w = World::Get();
  if (mode == LoadSceneMode::Single) {
    // LoadedScenes returns its own vector, so unloading doesn't disturb the loop. The persistent
    // scene survives a Single load.
    for (Scene* s : LoadedScenes())
      if (s != w.persistentScene) UnloadScene(s);
  }
  Scene* s = NewScene(name);
  Scene* previousActive = w.activeScene;
  // Objects the builder creates land in the new scene.
  w.activeScene = s;
  try {
    it->second(*s);
  } catch (const std::exception& e) {
    // A builder that throws leaves the scene loaded with what it had made so far; sceneLoaded is
    // still raised and the result is true.
    Log::Exception(Str("Building scene '", name, "' failed: ", e.what()));
  }
  // An additive load hands the active role back, unless there was no active scene or the builder
  // unloaded it.
  if (mode == LoadSceneMode::Additive && previousActive && previousActive->loaded_)
    w.activeScene = previousActive;
  sceneLoaded().Raise(s, mode);
  return true;
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  AsyncOperation op;
  if (!IsSceneRegistered(name)) {
    Log::Error(Str("Scene '", name, "' couldn't be loaded because it has not been added to the build"));
    return AsyncOperation();  // never completes, as a failed request
  }
  Pending().push_back({PendingOp::Load, name, mode, nullptr, op.state(), Time::frameCount() + 1});
  return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
  Scene* s = GetSceneByName(name);
  if (!s) {
    Log::Error(Str("Scene to unload is invalid: ", name));
    AsyncOperation op;
    // Nothing to unload counts as done, so a caller waiting on the operation goes on.
    op.state()->Complete();
    return op;
  }
  return UnloadSceneAsync(s);
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene* scene) {
  AsyncOperation op;
  // A null scene is queued too: UnloadScene then returns false and the operation still completes.
  Pending().push_back({PendingOp::Unload, scene ? scene->name() : "", LoadSceneMode::Additive, scene,
                       op.state(), Time::frameCount() + 1});
  return op;
}

bool SceneManager::UnloadScene(Scene* scene) {
  // If the same scene is queued for unloading twice, the second request ends here.
  if (!scene || !scene->loaded_) return false;
  World& w = World::Get();
  DestroyRoots(scene);
  scene->roots_.clear();
  // Cleared before the search below, so LoadedScenes no longer offers this scene as the next
  // active one.
  scene->loaded_ = false;
  if (w.activeScene == scene) {
    w.activeScene = nullptr;
    for (Scene* s : LoadedScenes())
      if (s != w.persistentScene) {
        w.activeScene = s;
        break;
      }
  }
  // Raised last, when the scene is already empty and a successor has been chosen.
  sceneUnloaded().Raise(scene);
  return true;
}

void SceneManager::ProcessPending() {
  auto& pending = Pending();
  if (pending.empty()) return;
  int64_t frame = Time::frameCount();
  std::vector<PendingOp> due, later;
  for (auto& op : pending) (op.dueFrame <= frame ? due : later).push_back(std::move(op));
  // Builders and callbacks may queue more requests while these run; they go into the new list and
  // wait for a later frame.
  pending = std::move(later);
  for (auto& op : due) {
    if (op.kind == PendingOp::Load)
      LoadScene(op.name, op.mode);
    else
      UnloadScene(op.scene);
    // Completes whether or not the load or unload succeeded, so isDone doesn't mean success.
    op.state->Complete();
  }
}

Scene* SceneManager::GetActiveScene() {
  return World::Get().activeScene;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->loaded_) return false;
  World::Get().activeScene = scene;
  return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  // LoadScene allows a name that is already loaded, in which case the first match in World's list
  // is returned.
  for (Scene* s : LoadedScenes())
    if (s->name() == name) return s;
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> out;
  for (auto& s : World::Get().scenes)
    if (s->loaded_) out.push_back(s.get());
  return out;
}

int SceneManager::sceneCount() {
  int n = 0;
  for (Scene* s : LoadedScenes()) n += s != World::Get().persistentScene;
  return n;
}

// Counts the same scenes as sceneCount: with the persistent scene, A and B loaded, index 1 gives
// B. A negative or too large index gives null.
Scene* SceneManager::GetSceneAt(int index) {
  int i = 0;
  for (Scene* s : LoadedScenes()) {
    if (s == World::Get().persistentScene) continue;
    if (i++ == index) return s;
  }
  return nullptr;
}

Scene* SceneManager::PersistentScene() {
  World& w = World::Get();
  if (!w.persistentScene) w.persistentScene = NewScene("DontDestroyOnLoad");
  return w.persistentScene;
}

void SceneManager::MoveGameObjectToScene(GameObject* g, Scene* scene) {
  if (!g || !scene || !scene->loaded_) return;
  if (g->parent_) {
    Log::Error("Only root objects can be moved to another scene");
    return;
  }
  Scene* from = g->scene_;
  // Without this the object would move to the end of its own scene's root list.
  if (from == scene) return;
  auto& v = from->roots_;
  auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == g; });
  if (it == v.end()) return;
  // Ownership is taken out before the erase, which would otherwise destroy the object.
  auto owned = std::move(*it);
  v.erase(it);
  g->scene_ = scene;
  scene->roots_.push_back(std::move(owned));
  World::Get().DrawOrderChanged(g);
}

void SceneManager::Shutdown() {
  World& w = World::Get();
  // Queued requests are dropped first, so none of them can run against scenes that are gone.
  Pending().clear();
  // Includes the persistent scene, which the Single load skips.
  for (Scene* s : LoadedScenes()) UnloadScene(s);
  w.activeScene = nullptr;
  // Lets PersistentScene make a new one if it is called again.
  w.persistentScene = nullptr;
}

}  // namespace engine
