#pragma once
// Scenes: named sets of root objects, loaded and unloaded additively. One scene,
// "DontDestroyOnLoad", holds the objects that survive scene loads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Event.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
 public:
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  int handle() const { return handle_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Transform;
  friend class World;
  friend void DestroyImmediate(class Object*);
  std::string name_;
  bool loaded_ = false;
  int handle_ = 0;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  // Scenes are made by code: a builder fills the new scene with objects.
  static void RegisterScene(const std::string& name, Builder builder);
  static bool IsSceneRegistered(const std::string& name);

  // Sync load: the scene is complete when this returns. Single mode unloads every
  // other scene first (but the one that survives loads). False for an unknown name.
  static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Stepwise load: the scene is built at the start of a later frame.
  static AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
  static AsyncOperation UnloadSceneAsync(const std::string& name);
  static AsyncOperation UnloadSceneAsync(Scene* scene);
  static bool UnloadScene(Scene* scene);  // now

  // An empty scene made at run time (null if a loaded scene has that name).
  static Scene* CreateScene(const std::string& name);
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(const std::string& name);
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  static std::vector<Scene*> LoadedScenes();
  static void MoveGameObjectToScene(GameObject* object, Scene* scene);
  static Scene* PersistentScene();

  static Event<Scene*, LoadSceneMode>& sceneLoaded();
  static Event<Scene*>& sceneUnloaded();

  // Runs stepwise requests that are due (the frame loop calls it).
  static void ProcessPending();
  // Unloads everything (application shutdown and test teardown).
  static void Shutdown();
};

}  // namespace engine
