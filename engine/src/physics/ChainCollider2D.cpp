/*
 * Holds loops of points and hands each usable one over as its own Loop shape, moved by the offset;
 * outlines are reduced to their points and go through SetLoops.
 */
#include "engine/physics/ChainCollider2D.h"

#include "PhysicsWorld.h"
#include "engine/tiled/CollisionOutlines.h"

namespace engine {
ChainCollider2D::ChainCollider2D() {
  detail::PhysicsWorld::Get();
}

void ChainCollider2D::SetLoops(std::vector<std::vector<Vector2>> loops) {
  loops_ = std::move(loops);
  ShapeChanged();
}

void ChainCollider2D::SetOutlines(const std::vector<OutlineLoop>& outlines) {
  std::vector<std::vector<Vector2>> loops;
  loops.reserve(outlines.size());
  for (const OutlineLoop& l : outlines) loops.push_back(l.points);
  SetLoops(std::move(loops));
}

void ChainCollider2D::GetShapes(std::vector<ColliderShape2D>& out) const {
  // A loop of fewer than three points stays in loops_ but yields no shape.
  for (const auto& l : loops_)
    if (l.size() >= 3) out.push_back({ColliderShape2D::Kind::Loop, detail::Shifted(l, offset()), 0});
}

}  // namespace engine
