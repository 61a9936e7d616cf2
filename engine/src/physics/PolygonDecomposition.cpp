/*
 * Works in a fixed sequence: tidy the corners, reject flat or self-crossing input, wind
 * anticlockwise, cut off ears as triangles, then join pieces greedily. The winding step has to
 * come before the ear, containment and convexity tests, because they all read the sign of the same
 * cross product. A failure comes back as an empty result with a message in error.
 */
#include "PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

constexpr float kEps = 1e-7f;

// Twice the signed area of triangle o, a, b, positive when it winds anticlockwise: (0,0), (1,0),
// (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Drops repeated and collinear corners.
std::vector<Vector2> Clean(const std::vector<Vector2>& in) {
  std::vector<Vector2> p;
  for (Vector2 v : in)
    if (p.empty() || Vector2::Distance(p.back(), v) > 1e-5f) p.push_back(v);
  while (p.size() > 1 && Vector2::Distance(p.back(), p.front()) <= 1e-5f) p.pop_back();
  bool changed = true;
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      Vector2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
      float scale = std::max(1e-6f, Vector2::Distance(a, b) * Vector2::Distance(b, c));
      // Comparing against the product of the edge lengths makes this a limit on the sine of the
      // corner's angle, so small and large shapes are judged alike. A spike that folds straight
      // back has a sine of 0 too and is removed.
      if (std::fabs(Cross(a, b, c)) <= 1e-6f * scale) {
        p.erase(p.begin() + static_cast<long>(i));
        changed = true;
        // Removing a corner gives its neighbours a new angle, so the scan starts again.
        break;
      }
    }
  }
  return p;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  // Needs an anticlockwise triangle. Points on the border count as inside, so a corner touching an
  // ear blocks it.
  return Cross(a, b, p) >= -kEps && Cross(b, c, p) >= -kEps && Cross(c, a, p) >= -kEps;
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  // Both segments must have their ends strictly on opposite sides of the other; mere touching
  // isn't a crossing.
  return ((d1 > kEps && d2 < -kEps) || (d1 < -kEps && d2 > kEps)) &&
         ((d3 > kEps && d4 < -kEps) || (d3 < -kEps && d4 > kEps));
}

bool SelfCrossing(const std::vector<Vector2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j) {
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a corner
      if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}

bool Convex(const std::vector<Vector2>& p) {
  for (size_t i = 0; i < p.size(); ++i)
    if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -kEps) return false;
  return true;
}

// Merges b into a across their shared edge, if they share one; result counter-clockwise.
bool MergeAcross(const std::vector<Vector2>& a, const std::vector<Vector2>& b, std::vector<Vector2>& out) {
  for (size_t i = 0; i < a.size(); ++i) {
    Vector2 a0 = a[i], a1 = a[(i + 1) % a.size()];
    for (size_t j = 0; j < b.size(); ++j) {
      // Two anticlockwise neighbours walk their shared edge in opposite directions, so a's a0 to
      // a1 shows up in b as a1 to a0.
      if (!(b[j] == a1 && b[(j + 1) % b.size()] == a0)) continue;
      out.clear();
      // a from a1 round to a0, then b from after a0 round to before a1.
      for (size_t k = 0; k < a.size(); ++k) out.push_back(a[(i + 1 + k) % a.size()]);
      // b[j] and b[j + 1] are the shared corners, already added from a, hence the start at 2.
      for (size_t k = 2; k < b.size(); ++k) out.push_back(b[(j + k) % b.size()]);
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& path, int maxCorners,
                                                  std::string& error) {
  std::vector<Vector2> p = Clean(path);
  if (p.size() < 3 || std::fabs(SignedArea(p)) < 1e-6f) {
    error = "the path has no area";
    return {};
  }
  if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
  if (SelfCrossing(p)) {
    error = "the path crosses itself";
    return {};
  }
  if (Convex(p) && static_cast<int>(p.size()) <= maxCorners) return {p};

  // Ear clipping.
  std::vector<std::vector<Vector2>> pieces;
  std::vector<Vector2> rest = p;
  while (rest.size() > 3) {
    size_t n = rest.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      Vector2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
      if (Cross(a, b, c) <= kEps) continue;  // reflex: not an ear
      bool empty = true;
      for (size_t k = 0; k < n && empty; ++k) {
        Vector2 q = rest[k];
        if (q == a || q == b || q == c) continue;
        if (InTriangle(q, a, b, c)) empty = false;
      }
      if (!empty) continue;
      pieces.push_back({a, b, c});
      rest.erase(rest.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    // A full round without an ear would repeat for ever, so it ends in an error.
    if (!clipped) {
      error = "the path could not be split";
      return {};
    }
  }
  pieces.push_back(rest);

  // Greedy merging of neighbours (Hertel-Mehlhorn, capped in corners).
  bool merged = true;
  std::vector<Vector2> candidate;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i)
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        // The two shared corners are counted once in the result: two triangles give 3 + 3 - 2 = 4.
        if (pieces[i].size() + pieces[j].size() - 2 > static_cast<size_t>(maxCorners)) continue;
        if (!MergeAcross(pieces[i], pieces[j], candidate) || !Convex(candidate)) continue;
        pieces[i] = Clean(candidate);
        // j is greater than i, so the merged piece at i keeps its place. The search then restarts,
        // as the larger piece may have new partners.
        pieces.erase(pieces.begin() + static_cast<long>(j));
        merged = true;
      }
  }
  return pieces;
}

// Shoelace sum: the unit square from (0,0) anticlockwise adds 0 + 1 + 1 + 0, halved to 1.
float SignedArea(const std::vector<Vector2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2& u = p[i];
    const Vector2& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

}  // namespace engine::detail
