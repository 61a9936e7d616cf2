#pragma once
// Closed chains: the merged outlines of solid tile regions. Each loop is solid on the
// left of travel (outer loops counter-clockwise, holes clockwise), and bodies slide
// along a loop without catching on the joints between its segments.
#include <vector>

#include "engine/Collider2D.h"

namespace engine {

struct OutlineLoop;

class ChainCollider2D : public Collider2D {
 public:
  ChainCollider2D();
  const char* TypeName() const override { return "ChainCollider2D"; }
  const std::vector<std::vector<Vector2>>& loops() const { return loops_; }
  void SetLoops(std::vector<std::vector<Vector2>> loops);
  // From CollisionOutlines::Build, in the same units.
  void SetOutlines(const std::vector<OutlineLoop>& outlines);
  void GetShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  std::vector<std::vector<Vector2>> loops_;
};

}  // namespace engine
