#include "engine/tiled/CollisionOutlines.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <unordered_map>

namespace engine {

namespace {

struct Point {
  int x;
  int y;
  bool operator==(const Point&) const = default;
};

// One unit side of a solid cell that faces an empty cell (or the map's edge),
// directed so that the solid cell lies on its left.
struct Edge {
  int from;
  int to;
  int cell;
};

struct IntLoop {
  std::vector<Point> points;
  bool hole;
};

class OutlineTracer {
 public:
  OutlineTracer(int width, int height, std::vector<uint8_t> solid)
      : width_(width), height_(height), solid_(std::move(solid)) {}

  std::vector<IntLoop> Trace() {
    CollectEdges();
    std::vector<IntLoop> loops;
    std::vector<uint8_t> used(edges_.size(), 0);
    for (size_t start = 0; start < edges_.size(); ++start) {
      if (used[start]) continue;
      std::vector<int> walk;
      int e = static_cast<int>(start);
      do {
        used[e] = 1;
        walk.push_back(edges_[e].from);
        e = NextEdge(e, used);
      } while (e != static_cast<int>(start) && e >= 0);
      for (const auto& simple : SplitAtRepeats(std::move(walk))) {
        std::vector<Point> corners;
        corners.reserve(simple.size());
        for (int v : simple) corners.push_back(VertexPoint(v));
        loops.push_back(Simplify(corners));
      }
    }
    std::sort(loops.begin(), loops.end(), [](const IntLoop& a, const IntLoop& b) {
      return std::tuple(a.points[0].y, a.points[0].x, a.hole) <
             std::tuple(b.points[0].y, b.points[0].x, b.hole);
    });
    return loops;
  }

 private:
  // Cells here are indexed bottom row first (y up).
  bool Solid(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && solid_[static_cast<size_t>(y) * width_ + x];
  }
  int Vertex(int x, int y) const { return y * (width_ + 1) + x; }
  Point VertexPoint(int v) const { return {v % (width_ + 1), v / (width_ + 1)}; }

  void AddEdge(int fx, int fy, int tx, int ty, int cell) {
    int from = Vertex(fx, fy);
    int id = static_cast<int>(edges_.size());
    edges_.push_back({from, Vertex(tx, ty), cell});
    // A lattice point starts at most two boundary sides: two only where two solid
    // cells meet at nothing but this corner.
    if (firstOut_[from] < 0) {
      firstOut_[from] = id;
    } else {
      secondOut_[from] = id;
    }
  }

  void CollectEdges() {
    size_t vertices = static_cast<size_t>(width_ + 1) * (height_ + 1);
    firstOut_.assign(vertices, -1);
    secondOut_.assign(vertices, -1);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (!Solid(x, y)) continue;
        int cell = y * width_ + x;
        if (!Solid(x, y - 1)) AddEdge(x, y, x + 1, y, cell);
        if (!Solid(x + 1, y)) AddEdge(x + 1, y, x + 1, y + 1, cell);
        if (!Solid(x, y + 1)) AddEdge(x + 1, y + 1, x, y + 1, cell);
        if (!Solid(x - 1, y)) AddEdge(x, y + 1, x, y, cell);
      }
    }
  }

  int NextEdge(int e, const std::vector<uint8_t>& used) const {
    int v = edges_[e].to;
    int a = firstOut_[v];
    int b = secondOut_[v];
    if (b < 0) return a;
    // A corner where two cells touch only diagonally: go on around the same cell,
    // so the outline turns away from the other one instead of crossing to it.
    if (edges_[a].cell == edges_[e].cell) return a;
    if (edges_[b].cell == edges_[e].cell) return b;
    return used[a] ? b : a;
  }

  // Going around each cell at a diagonal corner keeps different regions apart, but
  // inside one region it can run a loop through the same corner twice (an outline
  // and a hole touching there). Such a walk is cut at that corner into two loops,
  // until every loop is a simple polygon.
  static std::vector<std::vector<int>> SplitAtRepeats(std::vector<int> walk) {
    std::vector<std::vector<int>> pending;
    std::vector<std::vector<int>> done;
    pending.push_back(std::move(walk));
    while (!pending.empty()) {
      std::vector<int> w = std::move(pending.back());
      pending.pop_back();
      std::unordered_map<int, size_t> seen;
      size_t first = 0;
      size_t second = 0;
      for (size_t i = 0; i < w.size(); ++i) {
        auto [it, fresh] = seen.emplace(w[i], i);
        if (!fresh) {
          first = it->second;
          second = i;
          break;
        }
      }
      if (second == 0) {
        done.push_back(std::move(w));
        continue;
      }
      std::vector<int> inner(w.begin() + first, w.begin() + second);
      std::vector<int> outer(w.begin(), w.begin() + first);
      outer.insert(outer.end(), w.begin() + second, w.end());
      pending.push_back(std::move(inner));
      pending.push_back(std::move(outer));
    }
    return done;
  }

  static IntLoop Simplify(const std::vector<Point>& corners) {
    size_t n = corners.size();
    std::vector<Point> kept;
    for (size_t i = 0; i < n; ++i) {
      const Point& prev = corners[(i + n - 1) % n];
      const Point& cur = corners[i];
      const Point& next = corners[(i + 1) % n];
      Point in{cur.x - prev.x, cur.y - prev.y};
      Point out{next.x - cur.x, next.y - cur.y};
      if (!(in == out)) kept.push_back(cur);
    }
    // Twice the signed area: positive for counter-clockwise.
    int64_t area2 = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
      const Point& p = kept[i];
      const Point& q = kept[(i + 1) % kept.size()];
      area2 += static_cast<int64_t>(p.x) * q.y - static_cast<int64_t>(q.x) * p.y;
    }
    auto lowest = std::min_element(kept.begin(), kept.end(), [](const Point& a, const Point& b) {
      return std::tie(a.y, a.x) < std::tie(b.y, b.x);
    });
    std::rotate(kept.begin(), lowest, kept.end());
    return {std::move(kept), area2 < 0};
  }

  int width_;
  int height_;
  std::vector<uint8_t> solid_;
  std::vector<Edge> edges_;
  std::vector<int> firstOut_;
  std::vector<int> secondOut_;
};

std::vector<OutlineLoop> ToWorld(const std::vector<IntLoop>& loops, Vector2 offset) {
  std::vector<OutlineLoop> out;
  out.reserve(loops.size());
  for (const auto& loop : loops) {
    OutlineLoop world;
    world.hole = loop.hole;
    world.points.reserve(loop.points.size());
    for (const auto& p : loop.points) {
      world.points.push_back(Vector2(static_cast<float>(p.x), static_cast<float>(p.y)) + offset);
    }
    out.push_back(std::move(world));
  }
  return out;
}

}  // namespace

std::vector<OutlineLoop> CollisionOutlines::Build(int width, int height,
                                                  const std::function<bool(int column, int row)>& isSolid) {
  if (width <= 0 || height <= 0) return {};
  std::vector<uint8_t> solid(static_cast<size_t>(width) * height, 0);
  for (int row = 0; row < height; ++row) {
    int y = height - 1 - row;
    for (int column = 0; column < width; ++column) {
      solid[static_cast<size_t>(y) * width + column] = isSolid(column, row) ? 1 : 0;
    }
  }
  return ToWorld(OutlineTracer(width, height, std::move(solid)).Trace(), {0, 0});
}

std::vector<OutlineLoop> CollisionOutlines::Build(const TiledMap& map, const TiledLayer& layer) {
  if (layer.type != TiledLayerType::Tile || layer.width <= 0 || layer.height <= 0 ||
      layer.tiles.size() != static_cast<size_t>(layer.width) * layer.height) {
    return {};
  }
  std::vector<uint8_t> solid(layer.tiles.size(), 0);
  for (int row = 0; row < layer.height; ++row) {
    int y = layer.height - 1 - row;
    for (int column = 0; column < layer.width; ++column) {
      solid[static_cast<size_t>(y) * layer.width + column] = layer.At(column, row).Empty() ? 0 : 1;
    }
  }
  Vector2 offset;
  if (layer.offsetX != 0 || layer.offsetY != 0)
    offset = map.PixelDeltaToWorld({layer.offsetX, layer.offsetY});
  return ToWorld(OutlineTracer(layer.width, layer.height, std::move(solid)).Trace(), offset);
}

}  // namespace engine
