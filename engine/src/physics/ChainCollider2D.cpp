#include "engine/physics/ChainCollider2D.h"

#include "PhysicsWorld.h"
#include "engine/tiled/CollisionOutlines.h"

namespace engine {
namespace {
std::vector<Vector2> Shifted(const std::vector<Vector2>& points, Vector2 offset) {
  std::vector<Vector2> out(points);
  for (Vector2& p : out) p += offset;
  return out;
}
}  // namespace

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
  for (const auto& l : loops_)
    if (l.size() >= 3) out.push_back({ColliderShape2D::Kind::Loop, Shifted(l, offset()), 0});
}

}  // namespace engine
