/*
 * Reads and writes a node's place in two dimensions and derives size and edges from a world-space
 * box gathered from its renderers. Edge methods read the position live but take their size through
 * Bounds, which gathers the box once and keeps it, so a change of scale or children shows only
 * after RecalculateBounds runs again.
 */
#include "ui/core/Element.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/fx/ParticleSystem.h"

namespace Tarnwick::UI {
void RegisterElement() {
  engine::ComponentRegistry::Register<Element>("Element");
}

engine::Vector2 Element::Position2D() const {
  auto p = Position();
  return {p.x, p.y};
}

void Element::SetPosition2D(engine::Vector2 p) {
  // The current z goes back in, so a 2D move keeps the depth.
  SetPosition({p.x, p.y, Position().z});
}

engine::Vector2 Element::LocalPosition2D() const {
  auto p = LocalPosition();
  return {p.x, p.y};
}

void Element::SetLocalPosition2D(engine::Vector2 p) {
  SetLocalPosition({p.x, p.y, LocalPosition().z});
}

engine::Bounds Element::Bounds() {
  if (!_bounds) RecalculateBounds();
  return *_bounds;
}

engine::Vector2 Element::Size() {
  auto s = Bounds().size();
  return {s.x, s.y};
}

float Element::MaxY() {
  return LocalPosition().y + Size().y * 0.5f;
}
float Element::MinY() {
  return LocalPosition().y - Size().y * 0.5f;
}
float Element::MaxX() {
  return LocalPosition().x + Size().x * 0.5f;
}
float Element::MinX() {
  return LocalPosition().x - Size().x * 0.5f;
}

engine::Bounds Element::RecalculateBounds() {
  // Starting at the node's own position gives an element without renderers a zero-size box there.
  // With the node at x 0 and one renderer spanning 2 to 4, the box runs from 0 to 4: centre 2,
  // extents 2.
  engine::Vector3 min = Position();
  engine::Vector3 max = min;
  for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
    if (dynamic_cast<engine::fx::ParticleSystem*>(r)) continue;
    engine::Bounds b = r->bounds();
    engine::Vector3 bmin = b.min(), bmax = b.max();
    min = {std::min(min.x, bmin.x), std::min(min.y, bmin.y), std::min(min.z, bmin.z)};
    max = {std::max(max.x, bmax.x), std::max(max.y, bmax.y), std::max(max.z, bmax.z)};
  }
  engine::Bounds box;
  box.center = (min + max) * 0.5f;
  box.extents = (max - min) * 0.5f;
  _bounds = box;
  return box;
}

}  // namespace Tarnwick::UI
