#pragma once
// A ribbon behind a moving object: it records world points as the object moves, ages
// them out after `time` seconds and draws a strip whose width and colour follow the
// point's age (0 at the head, 1 at the tail). Disabling it clears the points, so a trail
// switched back on elsewhere does not draw a streak from where it was.
#include <memory>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/fx/AnimationCurve.h"
#include "engine/fx/Gradient.h"

namespace engine {
namespace gfx {
class Material;
class Mesh;
}  // namespace gfx

namespace fx {

class TrailRenderer : public Renderer {
 public:
  TrailRenderer();
  ~TrailRenderer() override;

  float time = 0.5f;  // seconds a point lives
  float minVertexDistance = 0.1f;
  AnimationCurve widthCurve = AnimationCurve::Linear(0, 1, 1, 0);
  float widthMultiplier = 0.2f;
  fx::Gradient colorGradient;
  bool emitting = true;  // off: no new points, the old ones age out
  std::string texture;   // resource path; empty draws a soft dot stretched along the strip

  struct Point {
    Vector3 position;
    float birth = 0;  // Time::time() when recorded
  };
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  const std::vector<Point>& points() const { return points_; }
  float WidthAt(float normalizedAge) const { return widthCurve.Evaluate(normalizedAge) * widthMultiplier; }

  Bounds bounds() const override;
  void Draw(gfx::RenderDevice& device, const Camera& camera) override;
  const char* TypeName() const override { return "TrailRenderer"; }

  // Records the head and drops expired points, as of `now`.
  void Step(float now);

 protected:
  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void LateUpdate() override;

 private:
  std::vector<Point> points_;
  std::unique_ptr<gfx::Mesh> mesh_;
  std::shared_ptr<gfx::Material> material_;
};

}  // namespace fx
}  // namespace engine
