/*
 * Maps collider shapes between spaces, compares two sets of them and turns them into Box2D
 * fixtures. Polygon, edge and loop points pass through Welded before Box2D sees them, and a shape
 * left with too few points is skipped silently. WorldBounds takes a separate route, from the
 * collider's local shapes straight to world space through the transform's matrix, so it needs no
 * body.
 */
#include "ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "PolygonDecomposition.h"
#include "engine/Transform.h"

namespace engine::detail {
namespace {

// Box2D welds closer points and asserts on what is left; stay clear of its limit.
constexpr float kWeld = 0.006f;
constexpr float kTolerance = 1e-5f;

b2Vec2 B(Vector2 v) {
  return {v.x, v.y};
}

// One non-finite coordinate empties the whole result, which callers then treat as too few points.
// Distance is measured from the last point kept: of x = 0, 0.004, 0.008 the middle one goes and
// 0.008 stays.
std::vector<Vector2> Welded(const std::vector<Vector2>& in, bool closed) {
  std::vector<Vector2> out;
  for (Vector2 p : in) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
    if (out.empty() || Vector2::Distance(out.back(), p) > kWeld) out.push_back(p);
  }
  // On a closed path the last point is also a neighbour of the first.
  if (closed)
    while (out.size() > 1 && Vector2::Distance(out.back(), out.front()) <= kWeld) out.pop_back();
  return out;
}

bool Near(Vector2 a, Vector2 b) {
  return std::fabs(a.x - b.x) <= kTolerance && std::fabs(a.y - b.y) <= kTolerance;
}

bool Less(Vector2 a, Vector2 b) {
  return a.x < b.x || (a.x == b.x && a.y < b.y);
}

}  // namespace

std::vector<ColliderShape2D> TransformShapes(const std::vector<ColliderShape2D>& shapes, const Affine2& m) {
  std::vector<ColliderShape2D> out;
  out.reserve(shapes.size());
  // A negative determinant means the map flips the winding of the points.
  bool mirrored = m.Det() < 0;
  float scale = m.MaxScale();
  for (const ColliderShape2D& s : shapes) {
    ColliderShape2D t = s;
    for (Vector2& p : t.points) p = m.Apply(p);
    // A radius is a single number, so an uneven stretch can't be kept and one factor serves both
    // axes.
    t.radius = s.radius * scale;
    // Polygons need no reversal, since b2PolygonShape::Set works out its own hull order.
    if (mirrored && (s.kind == ColliderShape2D::Kind::Loop || s.kind == ColliderShape2D::Kind::Edges))
      std::reverse(t.points.begin(), t.points.end());
    out.push_back(std::move(t));
  }
  return out;
}

bool SameShapes(const std::vector<ColliderShape2D>& a, const std::vector<ColliderShape2D>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const ColliderShape2D& x = a[i];
    const ColliderShape2D& y = b[i];
    if (x.kind != y.kind || x.points.size() != y.points.size() || std::fabs(x.radius - y.radius) > kTolerance)
      return false;
    std::vector<Vector2> px = x.points, py = y.points;
    // The sort is done on copies, leaving the inputs in order. Other kinds are compared point by
    // point, so a reversed loop counts as different.
    if (x.kind == ColliderShape2D::Kind::Polygon) {
      std::sort(px.begin(), px.end(), Less);
      std::sort(py.begin(), py.end(), Less);
    }
    for (size_t k = 0; k < px.size(); ++k)
      if (!Near(px[k], py[k])) return false;
  }
  return true;
}

void CreateFixtures(b2Body* body, const ColliderShape2D& s, const b2FixtureDef& base,
                    std::vector<b2Fixture*>& out) {
  // def.shape will point at a local shape; that is enough because CreateFixture clones it.
  b2FixtureDef def = base;
  switch (s.kind) {
    case ColliderShape2D::Kind::Circle: {
      // Written as a negated comparison so that a NaN radius is refused too.
      if (s.points.empty() || !(s.radius > 1e-4f)) return;
      b2CircleShape c;
      c.m_p = B(s.points[0]);
      c.m_radius = s.radius;
      def.shape = &c;
      out.push_back(body->CreateFixture(&def));
      return;
    }
    case ColliderShape2D::Kind::Polygon: {
      std::vector<Vector2> p = Welded(s.points, true);
      if (p.size() < 3 || p.size() > b2_maxPolygonVertices || std::fabs(SignedArea(p)) < 1e-5f) return;
      std::vector<b2Vec2> v;
      for (Vector2 q : p) v.push_back(B(q));
      b2PolygonShape poly;
      poly.Set(v.data(), static_cast<int32>(v.size()));
      // A radius of 0 keeps Box2D's own thin polygon skin.
      if (s.radius > 0) poly.m_radius = s.radius;
      def.shape = &poly;
      out.push_back(body->CreateFixture(&def));
      return;
    }
    case ColliderShape2D::Kind::Edges: {
      std::vector<Vector2> p = Welded(s.points, false);
      // One fixture per segment, so 4 points make 3. Adding 1 to i, instead of subtracting from
      // size(), avoids unsigned wrap on an empty path.
      for (size_t i = 0; i + 1 < p.size(); ++i) {
        b2EdgeShape e;
        e.SetTwoSided(B(p[i]), B(p[i + 1]));
        if (s.radius > 0) e.m_radius = s.radius;
        def.shape = &e;
        out.push_back(body->CreateFixture(&def));
      }
      return;
    }
    case ColliderShape2D::Kind::Loop: {
      std::vector<Vector2> p = Welded(s.points, true);
      if (p.size() < 3) return;
      std::vector<b2Vec2> v;
      for (Vector2 q : p) v.push_back(B(q));
      b2ChainShape chain;
      chain.CreateLoop(v.data(), static_cast<int32>(v.size()));
      def.shape = &chain;
      out.push_back(body->CreateFixture(&def));
      return;
    }
  }
}

Bounds WorldBounds(const Collider2D& c) {
  std::vector<ColliderShape2D> shapes;
  c.GetShapes(shapes);
  Vector3 origin = c.transform()->position();
  Matrix4x4 m = c.transform()->localToWorldMatrix();
  Affine2 a;
  // The matrix columns hold the mapped x and y axes, and the last column the translation.
  a.a = m.at(0, 0);
  a.b = m.at(1, 0);
  a.c = m.at(0, 1);
  a.d = m.at(1, 1);
  a.tx = m.at(0, 3);
  a.ty = m.at(1, 3);
  float scale = a.MaxScale();
  bool any = false;
  Vector2 lo, hi;
  for (const ColliderShape2D& s : shapes) {
    float r = s.radius * scale;
    if (s.kind == ColliderShape2D::Kind::Circle) {
      if (s.points.empty()) continue;
    } else if (s.kind == ColliderShape2D::Kind::Polygon && s.radius <= 0) {
      // A negative radius would shrink the box, so it counts as 0; CreateFixtures ignores it as
      // well.
      r = 0;
    }
    for (Vector2 p : s.points) {
      Vector2 w = a.Apply(p);
      // A circle of radius 0.5 at local x 2, under a scale of 2, spans 4 - 1 to 4 + 1.
      Vector2 l{w.x - r, w.y - r}, h{w.x + r, w.y + r};
      // The first point seeds the box, so the starting values of lo and hi never stretch it.
      if (!any) {
        lo = l;
        hi = h;
        any = true;
      } else {
        lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
        hi = {std::max(hi.x, h.x), std::max(hi.y, h.y)};
      }
    }
  }
  Bounds b;
  if (!any) {
    b.center = origin;
    return b;
  }
  b.center = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, origin.z};
  b.extents = {(hi.x - lo.x) / 2, (hi.y - lo.y) / 2, 0};
  return b;
}

}  // namespace engine::detail
