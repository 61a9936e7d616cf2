#pragma once
// The engine's internal registry of behaviours, scenes and pending destroys.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

class Renderer;
class Camera;

class World {
 public:
  static World& Get();

  // Behaviours in creation order; destroyed entries are nulled and compacted later.
  std::vector<Behaviour*> behaviours;
  size_t liveBehaviours = 0;
  bool iterating = false;

  std::deque<std::unique_ptr<Scene>> scenes;  // never freed, so Scene* stays valid
  Scene* activeScene = nullptr;
  Scene* persistentScene = nullptr;
  int nextSceneHandle = 1;

  std::vector<Handle<Object>> pendingDestroy;
  std::vector<Handle<Behaviour>> pendingStart;
  int buildDepth = 0;  // >0 while a template is being built: no hooks yet

  void Register(Behaviour* b);
  void Unregister(Behaviour* b);
  void Compact();

  // Activation bookkeeping for one object's subtree after its active state changed.
  void RefreshActive(GameObject* g, bool parentActive);
  void ActivateBehaviour(Behaviour* b);
  void DeactivateBehaviour(Behaviour* b);
  void EnableBehaviour(Behaviour* b);

  // Calls hook on every behaviour eligible for per-frame callbacks this frame.
  template <typename F>
  void ForEachUpdating(F&& hook);
  void RunStarts();
  void BroadcastApplication(int kind, bool flag);  // 0 pause, 1 focus, 2 quit

  // Enabled renderers and cameras on active objects, in the order a walk of the loaded
  // scenes finds them (scene, hierarchy, component order), which is their draw order.
  // They join as they enable and leave as they disable, so no frame walks the scene.
  const std::vector<Renderer*>& EnabledRenderers();
  const std::vector<Camera*>& EnabledCameras();
  // The hierarchy under g was reordered (reparented, moved among siblings or scenes).
  void DrawOrderChanged(GameObject* g);
  void JoinDrawList(Behaviour* b);
  void LeaveDrawList(Behaviour* b);

  Scene* DefaultScene();
  // A scene that is never loaded: templates are checked there.
  Scene* ScratchScene();
  Scene* NewScene(const std::string& name);
  GameObject* CreateObject(const std::string& name, Transform* parent, Scene* scene);
  Scene* scratch = nullptr;
  void Reset();

 private:
  bool DrawsBefore(const Component* a, const Component* b) const;
  bool HasDrawListMember(const GameObject* g) const;
  void SortDrawLists();
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  bool drawOrderStale_ = false;
};

template <typename F>
void World::ForEachUpdating(F&& hook) {
  int64_t frame = Time::frameCount();
  bool was = iterating;
  iterating = true;
  size_t n = behaviours.size();  // those added during the pass wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours[i];
    if (b && b->started_ && b->enableCalled_ && b->eligibleFrame_ <= frame) hook(b);
  }
  iterating = was;
}

}  // namespace engine
