/*
 * Keeps a polygon collider's outline as paths and hands it out as convex pieces, the only polygons
 * Box2D takes. Setters clear piecesValid_ and report the change; GetShapes decomposes again when
 * next asked and adds the offset to the cached pieces, so a new offset needs no new decomposition.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <string>

#include "PhysicsWorld.h"
#include "PolygonDecomposition.h"
#include "engine/Log.h"

namespace engine {
PolygonCollider2D::PolygonCollider2D() {
  detail::PhysicsWorld::Get();
}

void PolygonCollider2D::SetPathCount(int count) {
  paths_.resize(static_cast<size_t>(std::max(0, count)));
  piecesValid_ = false;
  ShapeChanged();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
  if (index < 0 || index >= pathCount()) return {};
  return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
  if (index < 0) {
    Log::Error(Str("[PolygonCollider2D] Bad path index ", index));
    return;
  }
  // Growing leaves empty paths in between: index 3 on a single path makes four, and GetShapes
  // skips the empty ones.
  if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
  paths_[static_cast<size_t>(index)] = std::move(points);
  piecesValid_ = false;
  ShapeChanged();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  SetPath(0, std::move(points));
}

void PolygonCollider2D::GetShapes(std::vector<ColliderShape2D>& out) const {
  if (!piecesValid_) {
    pieces_.clear();
    for (size_t i = 0; i < paths_.size(); ++i) {
      if (paths_[i].empty()) continue;
      std::string error;
      auto pieces = detail::DecomposeConvex(paths_[i], b2_maxPolygonVertices, error);
      if (pieces.empty()) {
        Log::Warning(Str("[PolygonCollider2D] ", gameObject() ? gameObject()->name() : std::string("?"),
                         ": path ", i, " dropped: ", error));
      }
      for (auto& p : pieces) pieces_.push_back(std::move(p));
    }
    // Set even if a path was dropped, so its warning is not repeated on every call.
    piecesValid_ = true;
  }
  for (const auto& p : pieces_)
    out.push_back({ColliderShape2D::Kind::Polygon, detail::Shifted(p, offset()), 0});
}

}  // namespace engine
