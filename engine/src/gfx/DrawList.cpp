/*
 * Collects meshes for a frame and merges them into as few state changes as their order allows. Add
 * copies each mesh, already transformed to world space, into staging arrays; Build sorts the draws
 * for one camera and writes the final vertices, indices and batches. Build leaves the staged data
 * intact, so it can run again for another camera until Clear empties the list.
 */
#include "engine/gfx/DrawList.h"

#include <algorithm>
#include <numeric>

#include "engine/Log.h"

namespace engine::gfx {

void DrawList::Clear() {
  draws_.clear();
  stagedVertices_.clear();
  stagedIndices_.clear();
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

// Indices are checked before anything is staged, so a rejected mesh leaves the list unchanged. An
// empty mesh counts as success and records no draw.
bool DrawList::Add(const Mesh& mesh, const Material& material, const Matrix4x4& model, int sortKey) {
  const auto& positions = mesh.vertices();
  const auto& triangles = mesh.triangles();
  // A mesh whose vertices shrank after its triangles were set would index past the copy.
  for (uint16_t index : triangles) {
    if (index >= positions.size()) {
      Log::Error(Str("[Render] Mesh ", mesh.name(), " has index ", index, " past its ", positions.size(),
                     " vertices; not drawn"));
      return false;
    }
  }
  if (triangles.empty()) return true;

  Draw draw;
  // Only the address is kept, so the shader must outlive the batches built from this draw.
  draw.state.shader = &material.shader();
  draw.state.texture = material.mainTexture;
  draw.state.color = material.color;
  draw.state.blend = material.blend;
  draw.state.depthWrite = material.depthWrite;
  draw.state.depthTest = material.depthTest;
  draw.queue = material.renderQueue;
  draw.sortKey = sortKey;
  draw.depth = 0;
  draw.center = model.MultiplyPoint(mesh.bounds().center);
  draw.order = static_cast<uint32_t>(draws_.size());
  draw.vertexStart = static_cast<uint32_t>(stagedVertices_.size());
  draw.vertexCount = static_cast<uint32_t>(positions.size());
  draw.indexStart = static_cast<uint32_t>(stagedIndices_.size());
  draw.indexCount = static_cast<uint32_t>(triangles.size());

  // UVs and colours are used only when there is one per vertex; otherwise the draw gets zero UVs
  // or white.
  const bool hasUv = mesh.uv().size() == positions.size();
  const bool hasColors = mesh.colors().size() == positions.size();
  for (size_t i = 0; i < positions.size(); ++i) {
    Vector3 p = model.MultiplyPoint(positions[i]);
    Vector2 uv = hasUv ? mesh.uv()[i] : Vector2{};
    Color32 c = hasColors ? mesh.colors()[i] : Color32(255, 255, 255, 255);
    stagedVertices_.push_back({p.x, p.y, p.z, uv.x, uv.y, c});
  }
  stagedIndices_.insert(stagedIndices_.end(), triangles.begin(), triangles.end());
  draws_.push_back(std::move(draw));
  return true;
}

void DrawList::Build(Vector3 cameraPosition, Vector3 cameraForward) {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  // Depth is the distance along the view direction, not the straight distance to the camera.
  for (Draw& d : draws_) d.depth = Vector3::Dot(d.center - cameraPosition, cameraForward);

  std::vector<uint32_t> order(draws_.size());
  std::iota(order.begin(), order.end(), 0u);
  // Ending on the order of adding leaves no ties, so the result is repeatable although std::sort
  // is not stable.
  std::sort(order.begin(), order.end(), [this](uint32_t ia, uint32_t ib) {
    const Draw& a = draws_[ia];
    const Draw& b = draws_[ib];
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.sortKey != b.sortKey) return a.sortKey < b.sortKey;
    // Blended draws must go far to near to composite correctly.
    if (a.queue > RenderQueue::kLastOpaque && a.depth != b.depth) return a.depth > b.depth;
    return a.order < b.order;
  });

  vertices_.reserve(stagedVertices_.size());
  indices_.reserve(stagedIndices_.size());
  for (uint32_t i : order) {
    const Draw& d = draws_[i];
    // Only neighbours in the sorted order merge: states A, B, A make three batches, since joining
    // the two A draws would change what covers what. The vertex limit keeps batch indices within
    // 16 bits.
    bool startNew = batches_.empty() || !(batches_.back().state == d.state) ||
                    batches_.back().vertexCount + d.vertexCount > Mesh::kMaxVertices;
    if (startNew) {
      Batch b;
      b.state = d.state;
      b.vertexStart = static_cast<uint32_t>(vertices_.size());
      b.indexStart = static_cast<uint32_t>(indices_.size());
      batches_.push_back(std::move(b));
    }
    Batch& batch = batches_.back();
    const uint32_t base = batch.vertexCount;
    vertices_.insert(vertices_.end(), stagedVertices_.begin() + d.vertexStart,
                     stagedVertices_.begin() + d.vertexStart + d.vertexCount);
    // Indices count from the batch's first vertex. If the batch already holds 4 vertices, the
    // draw's index 2 becomes 6.
    for (uint32_t k = 0; k < d.indexCount; ++k)
      indices_.push_back(static_cast<uint16_t>(stagedIndices_[d.indexStart + k] + base));
    batch.vertexCount += d.vertexCount;
    batch.indexCount += d.indexCount;
    ++batch.drawCount;
  }
}

}  // namespace engine::gfx
