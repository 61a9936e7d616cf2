#pragma once
// Small builders shared by the renderer tests.
#include <ostream>

#include "engine/gfx/Mesh.h"

namespace engine {
// Readable colours in failure messages.
inline void PrintTo(const Color32& c, std::ostream* o) {
  *o << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine

namespace gfx_test {

// An axis-aligned quad from (x0, y0) to (x1, y1) at depth z, UVs 0..1, one colour per corner
// (lower left, lower right, upper left, upper right).
inline engine::gfx::Mesh Quad(float x0, float y0, float x1, float y1, float z = 0,
                              engine::Color32 c = {255, 255, 255, 255}) {
  engine::gfx::Mesh mesh;
  mesh.SetVertices({{x0, y0, z}, {x1, y0, z}, {x0, y1, z}, {x1, y1, z}});
  mesh.SetUVs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
  mesh.SetColors({c, c, c, c});
  mesh.SetTriangles({0, 3, 1, 2, 3, 0});
  return mesh;
}

}  // namespace gfx_test
