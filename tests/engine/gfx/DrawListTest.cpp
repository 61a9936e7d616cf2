/*
 * Checks how a draw list orders, batches and copies meshes, and the rules that meshes and
 * materials keep before they get there. Tests add draws with a material, a matrix and a sort key,
 * then call Build with a camera position and direction, and only then read vertices, indices and
 * batches. Order is read back through a tag in the vertex colour. The sort goes by render queue,
 * then sort key, then depth for transparent draws, with submission order settling ties.
 */
#include <gtest/gtest.h>

#include "GfxTestHelpers.h"
#include "engine/gfx/DrawList.h"
#include "support/TestSupport.h"

using engine::Color32;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::gfx::DrawList;
using engine::gfx::Material;
using engine::gfx::Mesh;
namespace RenderQueue = engine::gfx::RenderQueue;
using engine::gfx::Shader;
using engine::gfx::Texture;
using gfx_test::Quad;

namespace {

// With the camera at z = -10 looking along +z, depth is z + 10, so a larger z is farther away and
// a transparent draw there comes earlier.
const Vector3 kCamera{0, 0, -10};
const Vector3 kForward{0, 0, 1};

// The red channel of each vertex colour tags a draw, so the built order can be read back.
Mesh Tagged(uint8_t tag, float z = 0) {
  return Quad(0, 0, 1, 1, z, {tag, 0, 0, 255});
}

// Takes one vertex in four, so it works only when each draw in the list is a four-vertex quad.
std::vector<int> BuiltOrder(const DrawList& list) {
  std::vector<int> tags;
  for (size_t i = 0; i < list.vertices().size(); i += 4) tags.push_back(list.vertices()[i].color.r);
  return tags;
}

Matrix4x4 At(float x, float y, float z) {
  return Matrix4x4::TRS({x, y, z}, Quaternion::identity(), {1, 1, 1});
}

class DrawListTest : public ::testing::Test {
 protected:
  Material unlit{*Shader::Find(Shader::kUnlit)};
  DrawList list;
};

TEST_F(DrawListTest, TransparentDrawsGoBackToFront) {
  list.Add(Tagged(1), unlit, At(0, 0, -1), 0);
  list.Add(Tagged(2), unlit, At(0, 0, 5), 0);
  list.Add(Tagged(3), unlit, At(0, 0, 2), 0);
  list.Add(Tagged(4), unlit, At(0, 0, 2), 0);  // same depth: submission order holds
  list.Build(kCamera, kForward);
  EXPECT_EQ(BuiltOrder(list), (std::vector<int>{2, 3, 4, 1}));
}

// The first mesh has its own z of 3 and the second is moved to z = 1, so from the front the first
// is farther, at depth 13 against 11. From z = 10 looking back the depths are 7 and 9, and the
// order flips. The second Build sorts the same draws again without adding them anew.
TEST_F(DrawListTest, DepthIsTakenAlongTheCameraAxis) {
  // The mesh's own z counts as much as the model's translation.
  list.Add(Tagged(1, 3), unlit, At(0, 0, 0), 0);
  list.Add(Tagged(2, 0), unlit, At(0, 0, 1), 0);
  list.Build(kCamera, kForward);
  EXPECT_EQ(BuiltOrder(list), (std::vector<int>{1, 2}));
  // A camera turned to look along -z sees the same pair the other way round.
  list.Build({0, 0, 10}, {0, 0, -1});
  EXPECT_EQ(BuiltOrder(list), (std::vector<int>{2, 1}));
}

// Draw 1 is among the farthest but its overlay queue puts it last. Draw 2 is farther than draw 3,
// yet its higher sort key places it later. The opaque draws 4 and 5 stay as submitted, although 5
// is farther.
TEST_F(DrawListTest, QueueThenSortKeyComeBeforeDepth) {
  Material overlay(unlit), opaque(unlit);
  overlay.renderQueue = RenderQueue::Overlay;
  opaque.renderQueue = RenderQueue::Geometry;
  list.Add(Tagged(1), overlay, At(0, 0, 9), 0);
  list.Add(Tagged(2), unlit, At(0, 0, 1), 1);  // higher sort key: after the far one below
  list.Add(Tagged(3), unlit, At(0, 0, -5), 0);
  list.Add(Tagged(4), opaque, At(0, 0, -3), 0);  // opaque, near: still first
  list.Add(Tagged(5), opaque, At(0, 0, 8), 0);   // opaque keeps submission order, not depth
  list.Build(kCamera, kForward);
  EXPECT_EQ(BuiltOrder(list), (std::vector<int>{4, 5, 3, 2, 1}));
}

// By depth alone the mask would come second, being nearer. Its lower render queue brings it
// forward, so its depth is written before the content it is meant to hide.
TEST_F(DrawListTest, DepthMaskDrawsBeforeDefaultContent) {
  auto mask = Material::Create(Shader::kDepthMask);
  ASSERT_NE(mask, nullptr);
  list.Add(Tagged(1), unlit, At(0, 0, 0), 0);
  list.Add(Tagged(2), *mask, At(0, 0, -1), 0);
  list.Build(kCamera, kForward);
  EXPECT_EQ(BuiltOrder(list), (std::vector<int>{2, 1}));
}

// Only neighbours in the sorted order can merge. Draw 4 has the same state as draws 1 and 2, but b
// lies between them and joining them would break the back-to-front order. The tint alone keeps
// draw 5 apart, since its texture is the same.
TEST_F(DrawListTest, NeighboursWithTheSameStateShareABatch) {
  auto texA = Texture::Create(1, 1), texB = Texture::Create(1, 1);
  Material a(unlit), b(unlit), tinted(unlit);
  a.mainTexture = texA;
  b.mainTexture = texB;
  tinted.mainTexture = texA;
  tinted.color = {1, 0, 0, 1};
  Material copyOfA(a);  // another material with identical state batches too
  // Back to front: a, copyOfA | b | a | tinted
  list.Add(Tagged(1), a, At(0, 0, 5), 0);
  list.Add(Tagged(2), copyOfA, At(0, 0, 4), 0);
  list.Add(Tagged(3), b, At(0, 0, 3), 0);
  list.Add(Tagged(4), a, At(0, 0, 2), 0);
  list.Add(Tagged(5), tinted, At(0, 0, 1), 0);
  list.Build(kCamera, kForward);
  ASSERT_EQ(list.batches().size(), 4u);
  EXPECT_EQ(list.batches()[0].drawCount, 2);
  // Two quads of 4 vertices and 6 indices each.
  EXPECT_EQ(list.batches()[0].vertexCount, 8u);
  EXPECT_EQ(list.batches()[0].indexCount, 12u);
  EXPECT_EQ(list.batches()[1].state.texture, texB);
  // Indices of the second quad in a batch point at its own vertices.
  const auto& idx = list.indices();
  // The quad's own indices 0, 3, 1, 2, 3, 0 are shifted by the 4 vertices of the quad before it.
  EXPECT_EQ(std::vector<uint16_t>(idx.begin() + 6, idx.begin() + 12),
            (std::vector<uint16_t>{4, 7, 5, 6, 7, 4}));
  // Later batches count from their own first vertex.
  EXPECT_EQ(list.batches()[1].vertexStart, 8u);
  // Indices are relative to vertexStart, so a renderer has to add that offset when it draws the
  // batch.
  EXPECT_EQ(idx[list.batches()[1].indexStart], 0);
}

TEST_F(DrawListTest, BatchesSplitBeforeSixteenBitIndicesOverflow) {
  // 40000-vertex meshes: two cannot share one 16-bit batch.
  Mesh big;
  std::vector<Vector3> vertices(40000, Vector3{0, 0, 0});
  big.SetVertices(vertices);
  // The triangle names the last vertex, so finding 39999 in each batch shows that indices start
  // again from zero. Two meshes together would need indices up to 79999, beyond the 16-bit limit
  // of 65535.
  big.SetTriangles({0, 1, 39999});
  for (int i = 0; i < 3; ++i) list.Add(big, unlit, At(0, 0, 0), 0);
  list.Build(kCamera, kForward);
  ASSERT_EQ(list.batches().size(), 3u);
  for (const auto& batch : list.batches()) {
    EXPECT_EQ(batch.vertexCount, 40000u);
    EXPECT_EQ(list.indices()[batch.indexStart + 2], 39999);
  }
}

// Positions are scaled, then moved: x = 1 becomes 1 * 2 + 10 = 12, and y = 1 becomes 1 * 3 + 20 =
// 23. Missing texture coordinates become 0 and missing colours opaque white.
TEST_F(DrawListTest, VerticesAreCopiedInWorldSpaceWithDefaultsForMissingArrays) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  mesh.SetUVs({{0.5f, 0.5f}});  // wrong length: ignored
  mesh.SetTriangles({0, 1, 2});
  list.Add(mesh, unlit, Matrix4x4::TRS({10, 20, 1}, Quaternion::identity(), {2, 3, 1}), 0);
  mesh.Clear();  // the list kept its own copy
  list.Build(kCamera, kForward);
  ASSERT_EQ(list.vertices().size(), 3u);
  const auto& v = list.vertices()[1];
  EXPECT_FLOAT_EQ(v.x, 12);
  EXPECT_FLOAT_EQ(v.y, 20);
  EXPECT_FLOAT_EQ(v.z, 1);
  EXPECT_FLOAT_EQ(list.vertices()[2].y, 23);
  EXPECT_EQ(v.u, 0);
  EXPECT_EQ(v.color, Color32(255, 255, 255, 255));
}

// Shrinking the vertex array leaves the old triangles in place, so a mesh can become inconsistent
// after each setter has accepted its data. Add therefore checks the indices again, logs one error
// and adds nothing.
TEST_F(DrawListTest, MeshWithIndicesPastItsVerticesIsRefused) {
  Mesh mesh = Tagged(1);
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}});  // triangles still name vertices 2 and 3
  testing_support::LogCapture log;
  EXPECT_FALSE(list.Add(mesh, unlit, At(0, 0, 0), 0));
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_EQ(list.drawCount(), 0u);
  EXPECT_TRUE(list.Add(Mesh(), unlit, At(0, 0, 0), 0)) << "an empty mesh is fine and draws nothing";
  EXPECT_EQ(list.drawCount(), 0u);
}

// The length must be a multiple of three and each index below the vertex count, here 3. An empty
// list is valid. The mesh starts with other triangles so that a refused call can be seen to leave
// them alone.
TEST(MeshTest, SetTrianglesRefusesBadIndexLists) {
  struct Case {
    std::vector<uint16_t> triangles;
    bool ok;
  } cases[] = {
      {{0, 1, 2}, true}, {{}, true}, {{0, 1}, false}, {{0, 1, 3}, false}, {{0, 1, 2, 2, 1, 65535}, false}};
  for (const Case& c : cases) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetTriangles({2, 1, 0});
    testing_support::LogCapture log;
    EXPECT_EQ(mesh.SetTriangles(c.triangles), c.ok) << c.triangles.size();
    EXPECT_EQ(mesh.triangles(), c.ok ? c.triangles : std::vector<uint16_t>({2, 1, 0}))
        << "refused: unchanged";
    EXPECT_EQ(log.Errors(), c.ok ? 0 : 1);
  }
}

// The corners are (-1, 2, -2) and (3, 4, 0), which gives the centre (1, 3, -1) and the full size
// (4, 2, 2), not half extents. Clearing the mesh resets the bounds to zero size.
TEST(MeshTest, BoundsFollowTheVertices) {
  Mesh mesh;
  mesh.SetVertices({{-1, 2, 0}, {3, 4, -2}});
  EXPECT_EQ(mesh.bounds().center, Vector3(1, 3, -1));
  EXPECT_EQ(mesh.bounds().size, Vector3(4, 2, 2));
  mesh.Clear();
  EXPECT_EQ(mesh.bounds().size, Vector3(0, 0, 0));
}

// The limit itself is still accepted; one vertex more is refused with a single error.
TEST(MeshTest, MoreVerticesThanIndicesReachAreRefused) {
  Mesh mesh;
  testing_support::LogCapture log;
  EXPECT_FALSE(mesh.SetVertices(std::vector<Vector3>(Mesh::kMaxVertices + 1)));
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(mesh.SetVertices(std::vector<Vector3>(Mesh::kMaxVertices)));
}

// A new material takes its blend, depth and queue settings from its shader. The mask writes depth
// but no colour, and its queue lies before the unlit one, which the ordering of masks in the draw
// list depends on.
TEST(MaterialTest, UnknownShaderGivesNullAndShadersSetTheDefaults) {
  testing_support::LogCapture log;
  EXPECT_EQ(Material::Create("Nope/Shader"), nullptr);
  EXPECT_TRUE(log.Has("Nope/Shader"));
  auto unlit = Material::Create(Shader::kUnlit);
  auto mask = Material::Create(Shader::kDepthMask);
  ASSERT_TRUE(unlit && mask);
  EXPECT_TRUE(unlit->blend && unlit->depthTest && !unlit->depthWrite);
  EXPECT_GT(unlit->renderQueue, RenderQueue::kLastOpaque);
  EXPECT_TRUE(mask->depthWrite && !mask->shader().colorWrite());
  EXPECT_LT(mask->renderQueue, unlit->renderQueue);
}

}  // namespace
