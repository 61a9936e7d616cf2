/*
 * Holds the registry of behaviours, drives their Awake, OnEnable, Start and OnDisable calls, and
 * creates scenes and objects. Activation flows down the hierarchy through RefreshActive; a newly
 * enabled behaviour is queued, and RunStarts calls its Start in a later frame. Hooks may destroy,
 * enable or move anything, so the loops that run them work on handles or on slots that turn null.
 * Enabled renderers and cameras are also kept in lists in scene-walk order, which are re-sorted
 * only when read after a hierarchy change.
 */
#include "World.h"

#include <algorithm>

#include "Hooks.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"

namespace engine {

World& World::Get() {
  // Never destroyed: a process that exits with scenes alive must not tear objects down
  // after the statics they use are gone (the OS takes the memory back).
  static World* world = new World();
  return *world;
}

void World::Register(Behaviour* b) {
  // The behaviour remembers its slot, so Unregister finds it without a search.
  b->worldIndex_ = behaviours.size();
  behaviours.push_back(b);
  ++liveBehaviours;
}

// Leaves a null in the slot so that a loop over the list keeps its place; Compact closes the gaps
// later. SIZE_MAX marks a behaviour that is not listed, which makes a second call harmless.
void World::Unregister(Behaviour* b) {
  if (b->worldIndex_ == SIZE_MAX) return;
  // Reset empties the list without touching worldIndex_, so a slot is cleared only if it still
  // holds this behaviour.
  if (b->worldIndex_ < behaviours.size() && behaviours[b->worldIndex_] == b) {
    behaviours[b->worldIndex_] = nullptr;
    --liveBehaviours;
  }
  b->worldIndex_ = SIZE_MAX;
}

void World::Compact() {
  // Moving entries during a loop would make it skip some. Equal counts mean there are no gaps to
  // close.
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
  // Set before the hook runs, so enabling it again from inside OnEnable does nothing.
  b->enableCalled_ = true;
  JoinDrawList(b);
  // Enabled in frame 10, a behaviour gets its Start in frame 11 at the earliest.
  b->eligibleFrame_ = Time::frameCount() + 1;
  if (!b->started_) pendingStart.emplace_back(b);
  detail::CallHook(b, "OnEnable", [&] { b->OnEnable(); });
}

// Awake runs once in a behaviour's life, the first time its object becomes active, even if the
// behaviour itself is disabled; OnEnable follows only if it is enabled.
void World::ActivateBehaviour(Behaviour* b) {
  Handle<Behaviour> h(b);
  if (!b->awoken_) {
    b->awoken_ = true;
    detail::CallHook(b, "Awake", [&] { b->Awake(); });
    if (!h) return;  // destroyed itself in Awake
  }
  // Checked after Awake, which may have disabled the behaviour, deactivated its object or asked
  // for its destruction.
  if (b->enabled_ && b->gameObject() && b->gameObject()->activeInHierarchy() && !b->destroying_)
    EnableBehaviour(b);
}

void World::DeactivateBehaviour(Behaviour* b) {
  if (!b->enableCalled_) return;
  b->enableCalled_ = false;
  LeaveDrawList(b);
  detail::CallHook(b, "OnDisable", [&] { b->OnDisable(); });
}

void World::RefreshActive(GameObject* g, bool parentActive) {
  bool now = parentActive && g->activeSelf_;
  if (now == g->activeInHierarchy_) return;
  Handle<GameObject> hg(g);
  g->activeInHierarchy_ = now;
  // Hooks may add or remove components, so the loop runs over a copy made of handles, which read
  // null once their target is gone.
  std::vector<Handle<Behaviour>> bs;
  for (auto& c : g->components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) bs.emplace_back(b);
  for (auto& hb : bs) {
    Behaviour* b = hb.Get();
    // If a hook switched the object back, the nested call has already dealt with the other
    // behaviours, and the rest of this pass is skipped.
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
  // Children get the object's present state, not the one this call set out with, since a hook may
  // have changed it.
  for (auto& k : kids)
    if (GameObject* c = k.Get(); c && hg) RefreshActive(c, g->activeInHierarchy_);
}

void World::RunStarts() {
  int64_t frame = Time::frameCount();
  // Start may enable further behaviours, which join pendingStart; taking the list out first keeps
  // that from disturbing the loop.
  auto pending = std::move(pendingStart);
  pendingStart.clear();
  for (auto& h : pending) {
    Behaviour* b = h.Get();
    if (!b || b->started_) continue;
    // An entry that is due but disabled is dropped here, and EnableBehaviour queues it again
    // because started_ is still false. Should that leave two entries for one behaviour, the
    // started_ check above skips the second.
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
  // Behaviours registered by a hook land beyond n and miss this broadcast. The iterating flag
  // keeps Compact from moving slots meanwhile, and restoring its old value lets broadcasts nest.
  size_t n = behaviours.size();
  bool was = iterating;
  iterating = true;
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours[i];
    if (!b || !b->enableCalled_) continue;
    switch (kind) {
      case 0:
        detail::CallHook(b, "OnApplicationPause", [&] { b->OnApplicationPause(flag); });
        break;
      case 1:
        detail::CallHook(b, "OnApplicationFocus", [&] { b->OnApplicationFocus(flag); });
        break;
      default:
        detail::CallHook(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
        break;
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

// Made on first use and never marked as loaded, so objects placed in it stay inactive and the draw
// list walk passes it by.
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

// A parent takes precedence over the scene argument; with neither, the object goes to the active
// scene. The Transform is the first component, and transform_ is just a shortcut to what
// components_ owns.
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
    // The flag can be set directly, without RefreshActive, because a new object has no behaviours
    // or children to tell. During a build it stays inactive.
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
  // JoinDrawList ignores a behaviour that still carries a mark, so the marks are wiped along with
  // the lists.
  for (Renderer* r : renderers_) r->drawList_ = 0;
  for (Camera* c : cameras_) c->drawList_ = 0;
  renderers_.clear();
  cameras_.clear();
  drawOrderStale_ = false;
  behaviours.clear();
  liveBehaviours = 0;
  pendingStart.clear();
  pendingDestroy.clear();
  activeScene = nullptr;
  persistentScene = nullptr;
  if (scratch) {
    // Destroying an object changes roots_ and may take others with it, hence the handles. The
    // scratch scene itself is kept for reuse.
    std::vector<Handle<GameObject>> left;
    for (auto& r : scratch->roots_) left.emplace_back(r.get());
    for (auto& h : left)
      if (GameObject* g = h.Get()) DestroyImmediate(g);
  }
}

// --- draw lists ---------------------------------------------------------------

namespace {
enum : uint8_t { kNoList = 0, kRendererList = 1, kCameraList = 2 };

// A stale list is due for a full sort, so its newcomer just goes to the end; the binary search
// below would need a sorted list anyway.
template <typename T>
void InsertInOrder(std::vector<T*>& list, T* item, bool stale, const auto& before) {
  // Most join in creation order, which is usually the end of the list.
  if (stale || list.empty() || before(list.back(), item)) {
    list.push_back(item);
    return;
  }
  list.insert(std::upper_bound(list.begin(), list.end(), item, before), item);
}

// By the Behaviour part: a behaviour may leave from its own destructor, when it is no
// longer a T.
template <typename T>
void EraseItem(std::vector<T*>& list, const Behaviour* item) {
  auto it = std::find_if(list.begin(), list.end(),
                         [item](T* x) { return static_cast<const Behaviour*>(x) == item; });
  if (it != list.end()) list.erase(it);
}
}  // namespace

// Gives the order of a depth-first scene walk: an object's own components first, then its children
// in sibling order. For B and C under A the chains A, B and A, C part at index 1, and A's child
// list decides.
bool World::DrawsBefore(const Component* a, const Component* b) const {
  const GameObject* ga = a->gameObject_;
  const GameObject* gb = b->gameObject_;
  if (ga == gb) {
    for (auto& c : ga->components_) {
      if (c.get() == a) return true;
      if (c.get() == b) return false;
    }
    return false;
  }
  // Root-first ancestor chains; below the last shared ancestor, the sibling that comes
  // first holds the one a scene walk finds first.
  static thread_local std::vector<const GameObject*> ca, cb;
  // The chains keep their memory between calls, as sorting in makes many comparisons, so they have
  // to be emptied first.
  ca.clear();
  cb.clear();
  for (const GameObject* g = ga; g; g = g->parent_) ca.push_back(g);
  for (const GameObject* g = gb; g; g = g->parent_) cb.push_back(g);
  std::reverse(ca.begin(), ca.end());
  std::reverse(cb.begin(), cb.end());
  size_t i = 0;
  while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
  if (i == ca.size()) return true;  // a's object is an ancestor of b's: walked first
  if (i == cb.size()) return false;
  const GameObject* x = ca[i];
  const GameObject* y = cb[i];
  const std::vector<std::unique_ptr<GameObject>>* siblings = nullptr;
  // With a shared ancestor its child list decides. Otherwise the two have different roots, ordered
  // first by scene and then within the scene's roots.
  if (i > 0) {
    siblings = &ca[i - 1]->children_;
  } else if (x->scene_ != y->scene_) {
    for (auto& s : scenes) {
      if (s.get() == x->scene_) return true;
      if (s.get() == y->scene_) return false;
    }
    return false;
  } else {
    if (!x->scene_) return false;
    siblings = &x->scene_->roots_;
  }
  for (auto& o : *siblings) {
    if (o.get() == x) return true;
    if (o.get() == y) return false;
  }
  return false;
}

void World::JoinDrawList(Behaviour* b) {
  if (b->drawList_ != kNoList) return;
  auto before = [this](const Component* x, const Component* y) { return DrawsBefore(x, y); };
  if (auto* r = dynamic_cast<Renderer*>(b)) {
    b->drawList_ = kRendererList;
    InsertInOrder(renderers_, r, drawOrderStale_, before);
  } else if (auto* c = dynamic_cast<Camera*>(b)) {
    b->drawList_ = kCameraList;
    InsertInOrder(cameras_, c, drawOrderStale_, before);
  }
}

void World::LeaveDrawList(Behaviour* b) {
  // Goes by the stored mark and not by a dynamic_cast, which would fail once the derived part is
  // already destroyed.
  if (b->drawList_ == kRendererList) EraseItem(renderers_, b);
  if (b->drawList_ == kCameraList) EraseItem(cameras_, b);
  b->drawList_ = kNoList;
}

bool World::HasDrawListMember(const GameObject* g) const {
  for (auto& c : g->components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->drawList_ != kNoList) return true;
  for (auto& ch : g->children_)
    if (HasDrawListMember(ch.get())) return true;
  return false;
}

// Only marks the lists, so any number of moves between two reads costs a single sort.
void World::DrawOrderChanged(GameObject* g) {
  if (drawOrderStale_ || (renderers_.empty() && cameras_.empty())) return;
  // Only members inside the moved subtree change places relative to the rest.
  if (g && HasDrawListMember(g)) drawOrderStale_ = true;
}

void World::SortDrawLists() {
  if (!drawOrderStale_) return;
  drawOrderStale_ = false;
  std::vector<Renderer*> rs;
  std::vector<Camera*> cs;
  rs.reserve(renderers_.size());
  cs.reserve(cameras_.size());
  // The lambda receives itself as an argument in order to recurse. Its order must match
  // DrawsBefore, or later insertions would search a list sorted by another rule.
  auto walk = [&](auto& self, const GameObject* g) -> void {
    for (auto& c : g->components_) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (!b || b->drawList_ == kNoList) continue;
      // The mark was set from a successful dynamic_cast in JoinDrawList, so the static casts here
      // name the right type.
      if (b->drawList_ == kRendererList)
        rs.push_back(static_cast<Renderer*>(b));
      else
        cs.push_back(static_cast<Camera*>(b));
    }
    for (auto& ch : g->children_) self(self, ch.get());
  };
  for (auto& s : scenes)
    if (s->loaded_)
      for (auto& root : s->roots_) walk(walk, root.get());
  // Members the walk did not reach (none should be) keep drawing, last.
  if (rs.size() != renderers_.size() || cs.size() != cameras_.size()) {
    for (Renderer* r : renderers_)
      if (std::find(rs.begin(), rs.end(), r) == rs.end()) rs.push_back(r);
    for (Camera* c : cameras_)
      if (std::find(cs.begin(), cs.end(), c) == cs.end()) cs.push_back(c);
  }
  renderers_ = std::move(rs);
  cameras_ = std::move(cs);
}

// The reference is to the live list: a renderer enabled or disabled during a loop over it changes
// the list and can invalidate iterators.
const std::vector<Renderer*>& World::EnabledRenderers() {
  SortDrawLists();
  return renderers_;
}

const std::vector<Camera*>& World::EnabledCameras() {
  SortDrawLists();
  return cameras_;
}

}  // namespace engine
