#pragma once
// Collider shapes to Box2D fixtures, and their exact world bounds.
#include <box2d/box2d.h>

#include <vector>

#include "PhysicsWorld.h"
#include "engine/Collider2D.h"

namespace engine::detail {

// Maps collider-local shapes into body space (mirroring reverses the chains, so
// their solid side stays solid).
std::vector<ColliderShape2D> TransformShapes(const std::vector<ColliderShape2D>& shapes, const Affine2& m);
// Same geometry (polygons compared as point sets, so a mirrored box is the same box).
bool SameShapes(const std::vector<ColliderShape2D>& a, const std::vector<ColliderShape2D>& b);
// Adds the fixtures of shape to body; degenerate shapes make none.
void CreateFixtures(b2Body* body, const ColliderShape2D& shape, const b2FixtureDef& base,
                    std::vector<b2Fixture*>& out);
Bounds WorldBounds(const Collider2D& c);

}  // namespace engine::detail
