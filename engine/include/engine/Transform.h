#pragma once
// Position, rotation and scale relative to the parent, and the hierarchy itself.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform final : public Component {
 public:
  ~Transform() override;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    Touch();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touch();
  }

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  Vector3 lossyScale() const;

  Matrix4x4 localToWorldMatrix() const;
  // Names the world matrix: a new value whenever it is recomputed (unique over the run),
  // so a box derived from it can be kept until it changes.
  uint64_t worldStamp() const {
    Refresh();
    return worldStamp_;
  }
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
  void Translate(Vector3 d) { SetPosition(position() + d); }

  Transform* parent() const;
  // Keeps the world placement unless worldPositionStays is false.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  Transform* Find(const std::string& path) const;  // "A/B" below this transform
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Transform* other) const;
  Transform* root() const;
  std::vector<Transform*> children() const;

  // Every transform whose own placement, parent or object's layer changed since the last
  // call, once each (a moved parent stands for its subtree), and clears the record. The
  // physics sync reads it so it never looks at what did not move; it is the one reader.
  static void TakeMoved(std::vector<Transform*>& out);
  // Puts this transform on that record without moving it (its object's layer changed).
  void NoteMoved() {
    if (movedSlot_ == kNotMoved) AddToMoved();
  }
  // Counts kept by the physics sync (their one user): what it watches on this node, and
  // on this node and below, so a moved subtree with nothing to sync is skipped whole.
  int watchedHere() const { return watchedHere_; }
  int watchedBelow() const { return watchedBelow_; }
  void AddWatched(int delta);

 private:
  void Touch() {
    ++localStamp_;
    ++epoch_;
    NoteMoved();
  }
  void AddToMoved();
  static constexpr uint32_t kNotMoved = UINT32_MAX;
  uint32_t movedSlot_ = kNotMoved;
  int watchedHere_ = 0;
  int watchedBelow_ = 0;

  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};

  // The world matrix is asked for far more often than anything moves (every collider,
  // renderer bound and ray each frame), so it is kept until this node's local placement,
  // its parent or the parent's own world matrix changes. Stamps are unique per computed
  // matrix, so a parent recomputed since shows as a new stamp.
  void Refresh() const;
  // Bumped by every placement or parent change anywhere: a node checked since the last
  // bump needs no walk up its parents (a frame reads thousands of matrices between moves).
  static inline uint64_t epoch_ = 1;
  mutable uint64_t checkedEpoch_ = 0;
  uint64_t localStamp_ = 1;
  mutable uint64_t cachedLocalStamp_ = 0;
  mutable uint64_t worldStamp_ = 0;
  mutable uint64_t cachedParentStamp_ = 0;
  mutable const Transform* cachedParent_ = nullptr;
  mutable Matrix4x4 world_;
  mutable Matrix4x4 inverse_;
  mutable bool inverseValid_ = false;
};

}  // namespace engine
