#pragma once
// Triangle mesh for the 2D renderer: 3D positions, UVs, 8-bit vertex colours and
// 16-bit indices. Drawing copies it, so a mesh may be refilled right after Submit.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine::gfx {

struct Bounds {
  Vector3 center;
  Vector3 size;
  Vector3 min() const { return center - size * 0.5f; }
  Vector3 max() const { return center + size * 0.5f; }
};

class Mesh {
 public:
  // 16-bit indices reach this many vertices.
  static constexpr size_t kMaxVertices = 65536;

  Mesh();
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);
  ~Mesh();
  // How many meshes exist now: a run that draws must not keep making more.
  static int64_t LiveCount();

  int64_t GetInstanceID() const { return id_; }
  const std::string& name() const { return name_; }
  void set_name(const std::string& name) { name_ = name; }

  // More than kMaxVertices is refused (false, logged): indices could not reach them.
  bool SetVertices(std::vector<Vector3> vertices);
  // UV and colour arrays whose length differs from the vertex count are ignored when
  // drawing (UV (0, 0), white), as a half-filled mesh would otherwise read past the end.
  void SetUVs(std::vector<Vector2> uvs);
  void SetColors(std::vector<Color32> colors);
  // Refused (false, logged, triangles unchanged) when the count is not a multiple of three
  // or an index is past the vertices.
  bool SetTriangles(std::vector<uint16_t> triangles);

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Color32>& colors() const { return colors_; }
  const std::vector<uint16_t>& triangles() const { return triangles_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  void Clear();
  // Bounds of the vertices; recomputed by SetVertices and on request.
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }
  void set_bounds(const Bounds& bounds) {
    bounds_ = bounds;
    Changed();
  }
  // A new value (unique over the run, across meshes) whenever the bounds or the vertex
  // count may have changed: what a renderer's world box is kept by.
  uint64_t boundsVersion() const { return boundsVersion_; }

  // A hint that the mesh is refilled often (text, masks); kept for backends that cache meshes.
  void MarkDynamic() { dynamic_ = true; }
  bool isDynamic() const { return dynamic_; }

 private:
  int64_t id_;
  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<Color32> colors_;
  std::vector<uint16_t> triangles_;
  Bounds bounds_;
  bool dynamic_ = false;
  void Changed();
  uint64_t boundsVersion_ = 0;
};

}  // namespace engine::gfx
