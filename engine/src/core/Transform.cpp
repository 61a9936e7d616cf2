/*
 * Stores each object's placement relative to its parent and derives the world values on demand.
 * World matrices are cached and rebuilt only where the local placement, the parent or the parent's
 * matrix has changed. Parent links and child lists live in GameObject, so hierarchy edits move
 * unique_ptrs between those lists and then tell World that the draw order may differ. A
 * process-wide list gathers moved transforms until TakeMoved empties it.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent_;
  return p ? p->transform() : nullptr;
}

namespace {
uint64_t nextWorldStamp = 0;
// Null where a moved transform was destroyed before it was read. Never freed: transforms
// destroyed while the process exits still reach it.
std::vector<Transform*>& Moved() {
  static auto* moved = new std::vector<Transform*>();
  return *moved;
}
}  // namespace

Transform::~Transform() {
  // The slot is nulled, not erased, because erasing would shift the entries behind it and make
  // their movedSlot_ wrong.
  if (movedSlot_ != kNotMoved) Moved()[movedSlot_] = nullptr;
}

// Call only while movedSlot_ is kNotMoved: a second entry would overwrite the slot number, and the
// destructor could then null only the later one.
void Transform::AddToMoved() {
  movedSlot_ = static_cast<uint32_t>(Moved().size());
  Moved().push_back(this);
}

// watchedBelow_ counts this transform as well as its descendants, so the walk starts at this and
// goes up to the root.
void Transform::AddWatched(int delta) {
  watchedHere_ += delta;
  for (Transform* t = this; t; t = t->parent()) t->watchedBelow_ += delta;
}

void Transform::TakeMoved(std::vector<Transform*>& out) {
  out.clear();
  std::vector<Transform*>& moved = Moved();
  for (Transform* t : moved)
    if (t) {
      // Giving the slot back lets the transform be listed again the next time it moves.
      t->movedSlot_ = kNotMoved;
      out.push_back(t);
    }
  moved.clear();
}

void Transform::Refresh() const {
  // Within one epoch the check runs once per transform, so reading many children of one parent
  // does not climb the whole chain each time.
  if (checkedEpoch_ == epoch_) return;
  checkedEpoch_ = epoch_;
  const Transform* p = parent();
  if (p) p->Refresh();
  const uint64_t parentStamp = p ? p->worldStamp_ : 0;
  // Stamp 0 means never computed. The parent's stamp changes whenever its matrix is rebuilt, so
  // comparing it carries a change at the root down to every descendant that is read.
  if (worldStamp_ != 0 && cachedLocalStamp_ == localStamp_ && cachedParent_ == p &&
      cachedParentStamp_ == parentStamp)
    return;
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  world_ = p ? p->world_ * local : local;
  // The inverse is worked out only when worldToLocalMatrix asks for it, as many transforms never
  // need one.
  inverseValid_ = false;
  worldStamp_ = ++nextWorldStamp;
  cachedLocalStamp_ = localStamp_;
  cachedParent_ = p;
  cachedParentStamp_ = parentStamp;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Refresh();
  return world_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
  Refresh();
  if (!inverseValid_) {
    inverse_ = world_.Inverse();
    inverseValid_ = true;
  }
  return inverse_;
}

Vector3 Transform::position() const {
  Transform* p = parent();
  return p ? p->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

// Converts the world point into the parent's space. With a parent at (10, 0, 0), unrotated and
// unscaled, (12, 0, 0) is stored as (2, 0, 0).
void Transform::SetPosition(Vector3 v) {
  Transform* p = parent();
  localPosition_ = p ? p->worldToLocalMatrix().MultiplyPoint(v) : v;
  Touch();
}

Quaternion Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
  Transform* p = parent();
  // World rotation is parent * local, so the parent's inverse has to stand on the left.
  localRotation_ = p ? p->rotation().Inverse() * q : q;
  Touch();
}

// Multiplies the scales axis by axis up the chain and ignores rotation, so it can differ from the
// world matrix when a rotated child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* g = gameObject();
  GameObject* np = newParent ? newParent->gameObject() : nullptr;
  if (np == g->parent_) return;
  // A cycle would leave the objects owning each other and make every walk up the parents endless.
  // Starting at np also refuses the object itself as its parent.
  for (GameObject* a = np; a; a = a->parent_)
    if (a == g) {
      Log::Error(Str("Can't make ", g->name(), " a child of its own descendant"));
      return;
    }
  // The world values and the scene must be read before the object is detached, while the old
  // parent chain still holds.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  Scene* scene = g->scene();

  // Takes ownership out of the old list; erasing the entry without moving it first would destroy
  // the object.
  std::unique_ptr<GameObject> owned;
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& v) {
    auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == g; });
    if (it != v.end()) {
      owned = std::move(*it);
      v.erase(it);
    }
  };
  if (g->parent_)
    take(g->parent_->children_);
  else if (g->scene_)
    take(g->scene_->roots_);
  if (!owned) return;

  GameObject* oldParent = g->parent_;
  g->parent_ = np;
  // A new epoch makes Refresh compare parents again instead of returning early.
  ++epoch_;
  // The whole subtree's watched count leaves the old ancestors and joins the new ones; ancestors
  // common to both end up unchanged.
  if (watchedBelow_ != 0) {
    for (GameObject* a = oldParent; a; a = a->parent_) a->transform_->watchedBelow_ -= watchedBelow_;
    for (GameObject* a = np; a; a = a->parent_) a->transform_->watchedBelow_ += watchedBelow_;
  }
  if (np) {
    g->scene_ = nullptr;
    np->children_.push_back(std::move(owned));
  } else {
    Scene* s = scene ? scene : World::Get().DefaultScene();
    g->scene_ = s;
    s->roots_.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = np ? newParent->lossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 2 gives 3. An axis where the parent's scale is 0 can't
    // be undone and keeps the world value.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
  }
  Touch();  // a new parent moves it in the world even where the local placement stays
  World::Get().DrawOrderChanged(g);
  // While objects are being built, activation is left alone, so no Awake or OnEnable runs from
  // here.
  if (World::Get().buildDepth == 0) {
    Scene* s = g->scene();
    bool parentActive = np ? np->activeInHierarchy() : (s && s->isLoaded());
    World::Get().RefreshActive(g, parentActive);
  }
}

int Transform::childCount() const {
  return static_cast<int>(gameObject()->children_.size());
}

Transform* Transform::GetChild(int index) const {
  auto& c = gameObject()->children_;
  if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
  return c[static_cast<size_t>(index)]->transform();
}

std::vector<Transform*> Transform::children() const {
  std::vector<Transform*> out;
  for (auto& c : gameObject()->children_) out.push_back(c->transform());
  return out;
}

// Walks the path one name at a time, where ".." goes to the parent and the first child of that
// name wins. For "../Arm" the first part ends at the slash at 2, and the next search starts at 3.
// A missing step gives null.
Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    Transform* next = nullptr;
    if (part == "..") {
      next = cur->parent();
    } else {
      for (auto& c : cur->gameObject()->children_)
        if (c->name() == part) {
          next = c->transform();
          break;
        }
    }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
  GameObject* g = gameObject();
  const auto& v = g->parent_ ? g->parent_->children_ : g->scene_->roots_;
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i].get() == g) return static_cast<int>(i);
  return 0;
}

// The index is the position after the move: in A, B, C, moving A to 2 first leaves B, C and then
// inserts at the end, giving B, C, A.
void Transform::SetSiblingIndex(int index) {
  GameObject* g = gameObject();
  auto& v = g->parent_ ? g->parent_->children_ : g->scene_->roots_;
  int cur = GetSiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
  if (cur == index) return;
  auto owned = std::move(v[static_cast<size_t>(cur)]);
  v.erase(v.begin() + cur);
  v.insert(v.begin() + index, std::move(owned));
  World::Get().DrawOrderChanged(g);
}

void Transform::SetAsLastSibling() {
  // Any number beyond the list will do, since SetSiblingIndex clamps it to the last place.
  SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

// A transform counts as a child of itself, because the walk starts at this.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == other) return true;
  return false;
}

Transform* Transform::root() const {
  Transform* t = const_cast<Transform*>(this);
  while (t->parent()) t = t->parent();
  return t;
}

}  // namespace engine
