#pragma once
// One camera's draws: collected in world space, then sorted and merged into batches.
// Opaque queues draw by queue, sort key and submission order; transparent queues by
// queue, sort key, then back to front along the camera's forward axis. Neighbours in
// that order with the same render state share one batch.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"

namespace engine::gfx {

// The vertex layout every backend draws: world position, UV, colour (24 bytes).
struct Vertex {
  float x, y, z;
  float u, v;
  Color32 color;
};

// Everything that decides whether two draws can share a batch.
struct RenderState {
  const Shader* shader = nullptr;
  std::shared_ptr<Texture> texture;
  Color color = Color::white();
  bool blend = true;
  bool depthWrite = false;
  bool depthTest = true;
  bool operator==(const RenderState& o) const {
    return shader == o.shader && texture == o.texture && color == o.color && blend == o.blend &&
           depthWrite == o.depthWrite && depthTest == o.depthTest;
  }
};

struct Batch {
  RenderState state;
  // Indices are relative to vertexStart, so each batch stays within 16 bits.
  uint32_t vertexStart = 0;
  uint32_t vertexCount = 0;
  uint32_t indexStart = 0;
  uint32_t indexCount = 0;
  int drawCount = 0;
};

class DrawList {
 public:
  void Clear();
  // Copies the mesh now, transformed by model. False (logged) for a mesh with an index
  // past its vertices; an empty mesh is accepted and draws nothing.
  bool Add(const Mesh& mesh, const Material& material, const Matrix4x4& model, int sortKey);
  // Sorts for a camera at cameraPosition looking along cameraForward and fills the batches.
  void Build(Vector3 cameraPosition, Vector3 cameraForward);

  size_t drawCount() const { return draws_.size(); }
  const std::vector<Batch>& batches() const { return batches_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint16_t>& indices() const { return indices_; }

 private:
  struct Draw {
    RenderState state;
    int queue;
    int sortKey;
    float depth;
    Vector3 center;
    uint32_t order;
    uint32_t vertexStart, vertexCount, indexStart, indexCount;
  };
  std::vector<Draw> draws_;
  std::vector<Vertex> stagedVertices_;
  std::vector<uint16_t> stagedIndices_;
  std::vector<Vertex> vertices_;
  std::vector<uint16_t> indices_;
  std::vector<Batch> batches_;
};

}  // namespace engine::gfx
