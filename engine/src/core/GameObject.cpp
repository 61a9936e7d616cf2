/*
 * Builds, searches, activates and destroys the object tree. Each GameObject owns its children and
 * components, a scene owns its roots, and World keeps the register of behaviours and runs their
 * activation. Hooks and message receivers may destroy objects while a loop is running, so those
 * loops hold Handles and look each one up again before use. While World's buildDepth is above
 * zero, state changes are only recorded and no activation happens here.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "Hooks.h"
#include "World.h"
#include "engine/Log.h"
#include "engine/Routine.h"

namespace engine {
namespace {

// Lists parents before their children. The raw pointers hold only until something in the tree is
// destroyed.
void CollectPreorder(GameObject* g, std::vector<GameObject*>& out) {
  out.push_back(g);
  for (Transform* c : g->transform()->children()) CollectPreorder(c->gameObject(), out);
}

// Handles, not pointers, because the hooks called on one behaviour may destroy the next.
std::vector<Handle<Behaviour>> BehavioursOf(const GameObject* g) {
  std::vector<Handle<Behaviour>> out;
  for (auto& c : g->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
  return out;
}

}  // namespace

GameObject::GameObject(const std::string& name) : name_(name) {}

GameObject::~GameObject() {
  // Children and components go with their owner; clear them in a defined order. The
  // transform goes last: the other components may still reach it while they go.
  children_.clear();
  std::unique_ptr<Component> ownTransform;
  // Moving the pointer out leaves an empty entry behind, so the clear() below frees everything
  // except the transform.
  if (!components_.empty() && components_.front().get() == transform_)
    ownTransform = std::move(components_.front());
  components_.clear();
  ownTransform.reset();
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  return World::Get().CreateObject(name, parent, nullptr);
}

// Only the root's scene_ counts, so a child's scene is found by climbing.
Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->scene_;
}

// Takes ownership. A second Transform is freed on return and the existing one is handed back
// instead. A behaviour is registered before it is activated, and activation waits if the object is
// inactive or still being built.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  if (dynamic_cast<Transform*>(c)) {
    Log::Error(Str("Can't add a second Transform to ", name_));
    return transform_;
  }
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    World& w = World::Get();
    w.Register(b);
    if (activeInHierarchy_ && w.buildDepth == 0) w.ActivateBehaviour(b);
  }
  return c;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  World& w = World::Get();
  if (w.buildDepth > 0) return;
  // A root has no parent to inherit from, so its loaded scene plays that part.
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->loaded_);
  w.RefreshActive(this, parentActive);
}

// Reaches the components on this object only, not its children. A receiver may remove a later
// component, whose handle then gives null and is skipped.
void GameObject::SendMessage(const std::string& method, const MessageArg& arg, SendMessageOptions options) {
  int answered = 0;
  std::vector<Handle<Component>> comps;
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& h : comps)
    if (Component* c = h.Get()) answered += Messages::Dispatch(*c, method, arg);
  if (answered == 0 && options == SendMessageOptions::RequireReceiver)
    Log::Error(Str("SendMessage ", method, " has no receiver! (", name_, ")"));
}

// A name without a slash matches at any depth, while "A/B/C" needs a root named "A" and looks up
// "B/C" beneath it. Inactive objects are passed over, and null means no match.
GameObject* GameObject::Find(const std::string& nameOrPath) {
  auto slash = nameOrPath.find('/');
  for (Scene* s : SceneManager::LoadedScenes()) {
    for (GameObject* root : s->GetRootGameObjects()) {
      if (!root->activeInHierarchy_) continue;
      if (slash != std::string::npos) {
        if (root->name_ != nameOrPath.substr(0, slash)) continue;
        Transform* t = root->transform_->Find(nameOrPath.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
        // Another root may share the name, so the search goes on.
        continue;
      }
      std::vector<GameObject*> all;
      CollectPreorder(root, all);
      for (GameObject* g : all)
        if (g->activeInHierarchy_ && g->name_ == nameOrPath) return g;
    }
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (Scene* s : SceneManager::LoadedScenes())
    for (GameObject* root : s->GetRootGameObjects()) {
      std::vector<GameObject*> all;
      CollectPreorder(root, all);
      for (GameObject* g : all)
        if (g->activeInHierarchy_ && g->tag_ == tag) out.push_back(g);
    }
  return out;
}

// Takes the first match in scene order, parents before children; it still collects the complete
// list.
GameObject* GameObject::FindWithTag(const std::string& tag) {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->transform()->parent()) {
    Log::Warning("DontDestroyOnLoad only works for root GameObjects");
    return;
  }
  SceneManager::MoveGameObjectToScene(object, SceneManager::PersistentScene());
}

// --- destruction -------------------------------------------------------------

void DestroyImmediate(Object* object) {
  // The flag makes a repeated call harmless, such as OnDestroy destroying its own object again.
  if (!object || object->destroying_) return;
  World& w = World::Get();
  if (auto* g = dynamic_cast<GameObject*>(object)) {
    std::vector<GameObject*> tree;
    CollectPreorder(g, tree);
    std::vector<Handle<GameObject>> handles(tree.begin(), tree.end());
    // The entire tree is marked before the first hook runs, so a hook that calls DestroyImmediate
    // on part of it returns at once.
    for (GameObject* o : tree) o->destroying_ = true;
    for (auto& h : handles)
      if (GameObject* o = h.Get())
        for (auto& b : BehavioursOf(o))
          if (Behaviour* beh = b.Get()) w.DeactivateBehaviour(beh);
    for (auto& h : handles)
      if (GameObject* o = h.Get())
        for (auto& b : BehavioursOf(o))
          if (Behaviour* beh = b.Get(); beh && beh->awoken_) {
            // Cleared before the call so that OnDestroy can't run twice. Behaviours that never
            // awoke get no OnDestroy.
            beh->awoken_ = false;
            detail::CallHook(beh, "OnDestroy", [&] { beh->OnDestroy(); });
          }
    // A handler may have destroyed or moved the object already.
    g = handles.front().Get();
    if (!g) return;
    for (auto& h : handles)
      if (GameObject* o = h.Get())
        for (auto& c : o->components_) {
          c->destroying_ = true;
          // World must forget the behaviour before its memory goes.
          if (auto* b = dynamic_cast<Behaviour*>(c.get())) w.Unregister(b);
        }
    std::unique_ptr<GameObject> owned;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& v) {
      auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == g; });
      if (it != v.end()) {
        // Ownership leaves the list before the object dies, so destructors never run while the
        // owner's vector is being changed.
        owned = std::move(*it);
        v.erase(it);
      }
    };
    if (g->parent_)
      take(g->parent_->children_);
    else if (g->scene_)
      take(g->scene_->roots_);
    owned.reset();
    return;
  }
  auto* c = dynamic_cast<Component*>(object);
  if (!c) return;
  // Other components rely on the transform, so it goes only with its GameObject.
  if (dynamic_cast<Transform*>(c)) {
    Log::Error("Destroying the transform component is not permitted; destroy the GameObject instead.");
    return;
  }
  c->destroying_ = true;
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    w.DeactivateBehaviour(b);
    if (b->awoken_) {
      b->awoken_ = false;
      detail::CallHook(b, "OnDestroy", [&] { b->OnDestroy(); });
    }
    w.Unregister(b);
  }
  if (GameObject* owner = c->gameObject_) {
    auto& v = owner->components_;
    auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; });
    if (it != v.end()) {
      std::unique_ptr<Component> owned = std::move(*it);
      v.erase(it);
    }
  } else {
    // A component that was never attached is in no owner's list, so nothing else would free it.
    delete c;
  }
}

// --- components ---------------------------------------------------------------

Transform* Component::transform() const {
  return gameObject_ ? gameObject_->transform() : nullptr;
}
const std::string& Component::name() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string empty;
  return gameObject_ ? gameObject_->name() : empty;
}
const std::string& Component::tag() const {
  static const std::string untagged = "Untagged";
  return gameObject_ ? gameObject_->tag() : untagged;
}
bool Component::CompareTag(const std::string& t) const {
  return tag() == t;
}

// Covers objects freed without DestroyImmediate, such as children cleared by their parent. After
// DestroyImmediate this is a second Unregister for the same behaviour, so World must accept that.
Behaviour::~Behaviour() {
  Routines::StopAll(this);
  World::Get().Unregister(this);
  World::Get().LeaveDrawList(this);
}

// The flag changes in every case, but hooks run only for a live behaviour on an active object
// outside a build. One that never awoke takes the full activation path; later enables skip the
// awakening.
void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World& w = World::Get();
  if (!gameObject() || !gameObject()->activeInHierarchy() || w.buildDepth > 0 || !IsAlive()) return;
  if (enabled) {
    if (!awoken_)
      w.ActivateBehaviour(this);
    else
      w.EnableBehaviour(this);
  } else {
    w.DeactivateBehaviour(this);
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return Routines::Start(this, std::move(routine));
}
void Behaviour::StopRoutine(const RoutineHandle& handle) {
  Routines::Stop(handle);
}
void Behaviour::StopAllRoutines() {
  Routines::StopAll(this);
}

}  // namespace engine
