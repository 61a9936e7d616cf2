#include "World.h"

#include "Hooks.h"
#include "engine/Routine.h"

namespace engine {

World& World::Get() {
  static World world;
  return world;
}

void World::Register(Behaviour* b) {
  b->worldIndex_ = behaviours.size();
  behaviours.push_back(b);
  ++liveBehaviours;
}

void World::Unregister(Behaviour* b) {
  if (b->worldIndex_ == SIZE_MAX) return;
  if (b->worldIndex_ < behaviours.size() && behaviours[b->worldIndex_] == b) {
    behaviours[b->worldIndex_] = nullptr;
    --liveBehaviours;
  }
  b->worldIndex_ = SIZE_MAX;
}

void World::Compact() {
  if (iterating || liveBehaviours == behaviours.size()) return;
  size_t out = 0;
  for (size_t i = 0; i < behaviours.size(); ++i) {
    if (Behaviour* b = behaviours[i]) {
      b->worldIndex_ = out;
      behaviours[out++] = b;
    }
  }
  behaviours.resize(out);
}

void World::EnableBehaviour(Behaviour* b) {
  if (b->enableCalled_) return;
  b->enableCalled_ = true;
  b->eligibleFrame_ = Time::frameCount() + 1;
  if (!b->started_) pendingStart.emplace_back(b);
  detail::CallHook(b, "OnEnable", [&] { b->OnEnable(); });
}

void World::ActivateBehaviour(Behaviour* b) {
  Handle<Behaviour> h(b);
  if (!b->awoken_) {
    b->awoken_ = true;
    detail::CallHook(b, "Awake", [&] { b->Awake(); });
    if (!h) return;  // destroyed itself in Awake
  }
  if (b->enabled_ && b->gameObject() && b->gameObject()->activeInHierarchy() && !b->destroying_)
    EnableBehaviour(b);
}

void World::DeactivateBehaviour(Behaviour* b) {
  if (!b->enableCalled_) return;
  b->enableCalled_ = false;
  detail::CallHook(b, "OnDisable", [&] { b->OnDisable(); });
}

void World::RefreshActive(GameObject* g, bool parentActive) {
  bool now = parentActive && g->activeSelf_;
  if (now == g->activeInHierarchy_) return;
  Handle<GameObject> hg(g);
  g->activeInHierarchy_ = now;
  std::vector<Handle<Behaviour>> bs;
  for (auto& c : g->components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) bs.emplace_back(b);
  for (auto& hb : bs) {
    Behaviour* b = hb.Get();
    if (!b || !hg || g->activeInHierarchy_ != now) continue;
    if (now) {
      ActivateBehaviour(b);
    } else {
      DeactivateBehaviour(b);
      Routines::StopAll(b);
    }
  }
  if (!hg) return;
  std::vector<Handle<GameObject>> kids;
  for (auto& c : g->children_) kids.emplace_back(c.get());
  for (auto& k : kids)
    if (GameObject* c = k.Get(); c && hg) RefreshActive(c, g->activeInHierarchy_);
}

void World::RunStarts() {
  int64_t frame = Time::frameCount();
  auto pending = std::move(pendingStart);
  pendingStart.clear();
  for (auto& h : pending) {
    Behaviour* b = h.Get();
    if (!b || b->started_) continue;
    if (b->eligibleFrame_ > frame || !b->enableCalled_) {
      // Not yet due, or disabled again before its first frame: keep waiting.
      if (b->eligibleFrame_ > frame) pendingStart.push_back(h);
      continue;
    }
    b->started_ = true;
    detail::CallHook(b, "Start", [&] { b->Start(); });
  }
}

void World::BroadcastApplication(int kind, bool flag) {
  size_t n = behaviours.size();
  bool was = iterating;
  iterating = true;
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours[i];
    if (!b || !b->enableCalled_) continue;
    switch (kind) {
      case 0: detail::CallHook(b, "OnApplicationPause", [&] { b->OnApplicationPause(flag); }); break;
      case 1: detail::CallHook(b, "OnApplicationFocus", [&] { b->OnApplicationFocus(flag); }); break;
      default: detail::CallHook(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); }); break;
    }
  }
  iterating = was;
}

Scene* World::DefaultScene() {
  if (!activeScene) {
    activeScene = SceneManager::CreateScene("Untitled");
  }
  return activeScene;
}

Scene* World::NewScene(const std::string& name) {
  auto s = std::make_unique<Scene>();
  Scene* raw = s.get();
  raw->name_ = name;
  raw->loaded_ = true;
  raw->handle_ = nextSceneHandle++;
  scenes.push_back(std::move(s));
  return raw;
}

Scene* World::ScratchScene() {
  if (!scratch) {
    auto s = std::make_unique<Scene>();
    s->name_ = "__templates";
    s->loaded_ = false;
    scratch = s.get();
    scenes.push_back(std::move(s));
  }
  return scratch;
}

GameObject* World::CreateObject(const std::string& name, Transform* parent, Scene* scene) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(name));
  GameObject* g = owned.get();
  auto t = std::unique_ptr<Transform>(new Transform());
  g->transform_ = t.get();
  t->gameObject_ = g;
  g->components_.push_back(std::move(t));
  if (parent) {
    GameObject* p = parent->gameObject();
    g->parent_ = p;
    p->children_.push_back(std::move(owned));
    g->activeInHierarchy_ = buildDepth == 0 && p->activeInHierarchy_;
  } else {
    Scene* s = scene ? scene : (activeScene ? activeScene : DefaultScene());
    g->scene_ = s;
    s->roots_.push_back(std::move(owned));
    g->activeInHierarchy_ = buildDepth == 0 && s->loaded_;
  }
  return g;
}

void World::Reset() {
  SceneManager::Shutdown();
  FlushPendingDestroys();
  behaviours.clear();
  liveBehaviours = 0;
  pendingStart.clear();
  pendingDestroy.clear();
  activeScene = nullptr;
  persistentScene = nullptr;
  if (scratch) {
    std::vector<Handle<GameObject>> left;
    for (auto& r : scratch->roots_) left.emplace_back(r.get());
    for (auto& h : left)
      if (GameObject* g = h.Get()) DestroyImmediate(g);
  }
}

}  // namespace engine
