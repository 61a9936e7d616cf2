/*
 * Draws a fading ribbon behind a moving object. Once a frame Step drops expired points and records
 * the object's position if it has moved far enough; Draw then builds a two-vertex-wide strip
 * through the points. Points are kept in world space, oldest first, and both trimming and ageing
 * depend on that. Enabling the component clears the trail, so it does not connect to an earlier
 * position.
 */
#include "engine/fx/TrailRenderer.h"

#include <algorithm>

#include "FxDrawing.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderDevice.h"

namespace engine::fx {

TrailRenderer::TrailRenderer() : mesh_(std::make_unique<gfx::Mesh>()) {
  mesh_->MarkDynamic();
}
TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::OnEnable() {
  Clear();
}

// After everything has moved this frame.
void TrailRenderer::LateUpdate() {
  Step(Time::time());
}

void TrailRenderer::Step(float now) {
  // Expiry runs even when not emitting, so a trail that was switched off still fades away.
  std::erase_if(points_, [&](const Point& p) { return now - p.birth >= time; });
  if (!emitting || !transform()) return;
  Vector3 head = transform()->position();
  // The first point is recorded at once; later ones need minVertexDistance from the newest point.
  if (points_.empty() || Vector3::Distance(points_.back().position, head) >= minVertexDistance)
    points_.push_back({head, now});
}

Bounds TrailRenderer::bounds() const {
  if (points_.empty()) return {transform() ? transform()->position() : Vector3{}, {}};
  Vector3 lo = points_.front().position, hi = lo;
  for (const Point& p : points_) {
    lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y), std::min(lo.z, p.position.z)};
    hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y), std::max(hi.z, p.position.z)};
  }
  float pad = widthMultiplier * 0.5f;
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f + Vector3{pad, pad, 0}};
}

void TrailRenderer::Draw(gfx::RenderDevice& device, const Camera& camera) {
  (void)camera;
  // The head follows the object between recorded points.
  std::vector<Point> line = points_;
  // The extra point lives only in this copy and has age 0, so the strip reaches the object without
  // filling points_.
  if (transform() && !line.empty() && emitting) line.push_back({transform()->position(), Time::time()});
  if (line.size() < 2 || time <= 0) return;
  // Each point takes two vertices; when there are too many, the oldest points go.
  if (line.size() > gfx::Mesh::kMaxVertices / 2)
    line.erase(line.begin(), line.end() - gfx::Mesh::kMaxVertices / 2);
  if (!material_) material_ = detail::MakeEffectMaterial(texture);
  if (!material_) return;
  const float now = Time::time();
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  std::vector<Color32> colors;
  std::vector<uint16_t> triangles;
  const size_t n = line.size();
  for (size_t i = 0; i < n; ++i) {
    // Direction along the strip, from the neighbours.
    Vector3 a = line[i == 0 ? 0 : i - 1].position, b = line[i + 1 < n ? i + 1 : i].position;
    Vector3 d = (b - a).Normalized();
    // This turns the direction by 90 degrees in the XY plane: (1, 0) gives (0, 1).
    Vector3 normal{-d.y, d.x, 0};
    // Age runs from 0 at birth to 1 at expiry; with time = 2, a point 0.5 s old gets 0.25.
    float age = Mathf::Clamp01((now - line[i].birth) / time);
    float half = WidthAt(age) * 0.5f;
    Color32 c(colorGradient.Evaluate(age));
    vertices.push_back(line[i].position + normal * half);
    vertices.push_back(line[i].position - normal * half);
    // The middle column of the texture: soft across the strip, even along it.
    uvs.push_back({0.5f, 1});
    uvs.push_back({0.5f, 0});
    colors.push_back(c);
    colors.push_back(c);
    if (i + 1 < n) {
      auto v = static_cast<uint16_t>(i * 2);
      // Two triangles join this point's vertex pair to the next one's. For i = 1 they are 2, 3, 4
      // and 3, 5, 4.
      triangles.insert(triangles.end(), {v, static_cast<uint16_t>(v + 1), static_cast<uint16_t>(v + 2),
                                         static_cast<uint16_t>(v + 1), static_cast<uint16_t>(v + 3),
                                         static_cast<uint16_t>(v + 2)});
    }
  }
  mesh_->Clear();
  mesh_->SetVertices(std::move(vertices));
  mesh_->SetUVs(std::move(uvs));
  mesh_->SetColors(std::move(colors));
  mesh_->SetTriangles(std::move(triangles));
  // The vertices are already in world space, so no model matrix applies.
  device.Submit(*mesh_, *material_, Matrix4x4::Identity(), sortingOrder);
}

}  // namespace engine::fx
