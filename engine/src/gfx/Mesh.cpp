/*
 * Holds mesh geometry on the CPU, checks it as it is set, and keeps the bounds and their version
 * in step with the vertices. Vertices go in before triangles, because SetTriangles checks indices
 * against the vertices present at that moment.
 */
#include "engine/gfx/Mesh.h"

#include <algorithm>
#include <atomic>

#include "InstanceIds.h"
#include "engine/Log.h"

namespace engine::gfx {

namespace {
std::atomic<int64_t> liveMeshes{0};
}  // namespace

int64_t Mesh::LiveCount() {
  return liveMeshes.load();
}
Mesh::~Mesh() {
  --liveMeshes;
}

namespace {
// One counter for all meshes, so a version number seen on one mesh never turns up on another. The
// first one handed out is 1.
uint64_t nextBoundsVersion = 0;
}  // namespace

void Mesh::Changed() {
  boundsVersion_ = ++nextBoundsVersion;
}

Mesh::Mesh() : id_(NextInstanceId()) {
  ++liveMeshes;
  Changed();
}

Mesh::Mesh(const Mesh& other)
    : id_(NextInstanceId()),
      name_(other.name_),
      vertices_(other.vertices_),
      uv_(other.uv_),
      colors_(other.colors_),
      triangles_(other.triangles_),
      bounds_(other.bounds_),
      dynamic_(other.dynamic_) {
  ++liveMeshes;
  Changed();
}

Mesh& Mesh::operator=(const Mesh& other) {
  // Leaving early also keeps the version unchanged, since nothing has changed.
  if (this == &other) return *this;
  name_ = other.name_;
  vertices_ = other.vertices_;
  uv_ = other.uv_;
  colors_ = other.colors_;
  triangles_ = other.triangles_;
  bounds_ = other.bounds_;
  dynamic_ = other.dynamic_;
  Changed();
  return *this;
}

bool Mesh::SetVertices(std::vector<Vector3> vertices) {
  if (vertices.size() > kMaxVertices) {
    Log::Error(Str("[Mesh] ", name_, ": ", vertices.size(), " vertices is more than 16-bit indices reach"));
    return false;
  }
  vertices_ = std::move(vertices);
  RecalculateBounds();  // marks the change
  return true;
}

void Mesh::SetUVs(std::vector<Vector2> uvs) {
  uv_ = std::move(uvs);
}

void Mesh::SetColors(std::vector<Color32> colors) {
  colors_ = std::move(colors);
}

bool Mesh::SetTriangles(std::vector<uint16_t> triangles) {
  if (triangles.size() % 3 != 0) {
    Log::Error(Str("[Mesh] ", name_, ": triangle index count ", triangles.size(), " is not a multiple of 3"));
    return false;
  }
  for (uint16_t index : triangles) {
    // With 4 vertices the valid indices are 0 to 3. The whole list is checked before the move, so
    // a bad one leaves the old triangles in place.
    if (index >= vertices_.size()) {
      Log::Error(
          Str("[Mesh] ", name_, ": triangle index ", index, " is past the ", vertices_.size(), " vertices"));
      return false;
    }
  }
  triangles_ = std::move(triangles);
  return true;
}

void Mesh::Clear() {
  vertices_.clear();
  uv_.clear();
  colors_.clear();
  triangles_.clear();
  bounds_ = {};
  Changed();
}

void Mesh::RecalculateBounds() {
  Changed();
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Start from a real vertex, not zero, or a mesh away from the origin would get a box stretched
  // to reach it.
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& v : vertices_) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  // Stored as centre and size: lo.x = -1 and hi.x = 3 give centre 1 and size 4.
  bounds_ = {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace engine::gfx
