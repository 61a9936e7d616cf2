/*
 * Turns a sprite frame into textured quads for the simple, sliced and tiled modes. Each builder
 * works out positions and texture coordinates and hands them to QuadBuilder::Add, which collects
 * vertices and indices until Fill copies them into a mesh. Sliced and tiled boxes are laid out in
 * pixels and divided by pixels per unit only at the end.
 */
#include "SpriteGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::render_detail {

bool QuadBuilder::Add(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
  // A quad without area counts as success, so builders need not special-case a zero border.
  // Negative sizes pass, which lets a negative scale mirror the sprite.
  if (x0 == x1 || y0 == y1) return true;
  // Tested before anything is appended, so a full builder holds whole quads and base stays within
  // 16 bits.
  if (quads() >= kMaxQuads) return false;
  auto base = static_cast<uint16_t>(vertices_.size());
  vertices_.insert(vertices_.end(), {{x0, y0, 0}, {x1, y0, 0}, {x0, y1, 0}, {x1, y1, 0}});
  uv_.insert(uv_.end(), {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}});
  // Corners run lower left, lower right, upper left, upper right. With positive sizes both
  // triangles, 0 3 1 and 2 3 0, wind clockwise when y points up.
  for (int i : {0, 3, 1, 2, 3, 0}) triangles_.push_back(static_cast<uint16_t>(base + i));
  return true;
}

void QuadBuilder::Fill(gfx::Mesh& mesh, Color32 color) const {
  mesh.Clear();
  mesh.SetVertices(vertices_);
  mesh.SetUVs(uv_);
  mesh.SetColors(std::vector<Color32>(vertices_.size(), color));
  mesh.SetTriangles(triangles_);
}

void BuildSimple(const SpriteFrame& f, Vector2 scale, Rect clip, QuadBuilder& out) {
  // Limits the clip to the sprite itself: 0.5 to 2 becomes 0.5 to 1, and a clip wholly outside
  // collapses and adds nothing.
  float cx0 = std::clamp(clip.xMin(), 0.0f, 1.0f), cx1 = std::clamp(clip.xMax(), 0.0f, 1.0f);
  float cy0 = std::clamp(clip.yMin(), 0.0f, 1.0f), cy1 = std::clamp(clip.yMax(), 0.0f, 1.0f);
  if (cx1 <= cx0 || cy1 <= cy0) return;
  float w = f.size.x / f.pixelsPerUnit, h = f.size.y / f.pixelsPerUnit;
  float x0 = -f.pivot.x * w, y0 = -f.pivot.y * h;
  // The same fractions cut the position and the texture, so the visible part stays where it was
  // instead of stretching.
  out.Add((x0 + cx0 * w) * scale.x, (y0 + cy0 * h) * scale.y, (x0 + cx1 * w) * scale.x,
          (y0 + cy1 * h) * scale.y, f.uv.x + cx0 * f.uv.width, f.uv.y + cy0 * f.uv.height,
          f.uv.x + cx1 * f.uv.width, f.uv.y + cy1 * f.uv.height);
}

void BuildSliced(const SpriteFrame& f, Vector2 dimensions, Vector2 scale, QuadBuilder& out) {
  float dw = std::max(0.0f, dimensions.x), dh = std::max(0.0f, dimensions.y);
  if (dw == 0 || dh == 0 || f.size.x <= 0 || f.size.y <= 0) return;
  float l = f.border.left, r = f.border.right, b = f.border.bottom, t = f.border.top;
  // A box narrower than its two borders shows both borders squeezed alike.
  if (l + r > dw) {
    // With borders 10 and 30 in a box 20 wide, k is 0.5 and they become 5 and 15, filling the box
    // and leaving no centre.
    float k = dw / (l + r);
    l *= k;
    r *= k;
  }
  if (b + t > dh) {
    float k = dh / (b + t);
    b *= k;
    t *= k;
  }
  const float ppu = f.pixelsPerUnit;
  float ox = -f.pivot.x * dw, oy = -f.pivot.y * dh;
  float xs[4] = {0, l, dw - r, dw}, ys[4] = {0, b, dh - t, dh};
  float du = f.uv.width / f.size.x, dv = f.uv.height / f.size.y;
  // Uses the frame's full borders, not the squeezed l and r, so a squeezed corner still shows its
  // whole picture.
  float us[4] = {f.uv.x, f.uv.x + f.border.left * du, f.uv.xMax() - f.border.right * du, f.uv.xMax()};
  float vs[4] = {f.uv.y, f.uv.y + f.border.bottom * dv, f.uv.yMax() - f.border.top * dv, f.uv.yMax()};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      out.Add((ox + xs[i]) / ppu * scale.x, (oy + ys[j]) / ppu * scale.y, (ox + xs[i + 1]) / ppu * scale.x,
              (oy + ys[j + 1]) / ppu * scale.y, us[i], vs[j], us[i + 1], vs[j + 1]);
}

bool BuildTiled(const SpriteFrame& f, Vector2 dimensions, Vector2 scale, QuadBuilder& out) {
  float dw = std::max(0.0f, dimensions.x), dh = std::max(0.0f, dimensions.y);
  if (dw == 0 || dh == 0 || f.size.x <= 0 || f.size.y <= 0) return true;
  const float ppu = f.pixelsPerUnit;
  float ox = -f.pivot.x * dw, oy = -f.pivot.y * dh;
  // Part tiles count as whole ones: a box 100 wide with 32-pixel tiles needs 4 columns. The check
  // comes before the first Add so that a refusal leaves out untouched.
  double cols = std::ceil(dw / f.size.x), rows = std::ceil(dh / f.size.y);
  if (cols * rows > static_cast<double>(QuadBuilder::kMaxQuads)) return false;
  for (float y = 0; y < dh; y += f.size.y) {
    float th = std::min(f.size.y, dh - y);
    for (float x = 0; x < dw; x += f.size.x) {
      // In that box the last column starts at 96 and is 4 wide, so it takes an eighth of the
      // texture's width.
      float tw = std::min(f.size.x, dw - x);
      out.Add((ox + x) / ppu * scale.x, (oy + y) / ppu * scale.y, (ox + x + tw) / ppu * scale.x,
              (oy + y + th) / ppu * scale.y, f.uv.x, f.uv.y, f.uv.x + f.uv.width * tw / f.size.x,
              f.uv.y + f.uv.height * th / f.size.y);
    }
  }
  return true;
}

}  // namespace engine::render_detail
