/*
 * Draws a countdown ring as a mesh and runs the tween that empties it. Awake replaces the ring
 * sprite with a child object, and from then on a new value goes through SetValue to Rebuild, which
 * makes the arc again from the sprite's bounds and texture area. When the tween reaches 0,
 * TimerCompleted is raised. Pausing keeps the tween for StartTimer to continue, while killing
 * drops it.
 */
#include "screens/run/RadialProgressBar.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/gfx/Shader.h"
#include "engine/tween/Tweens.h"

void RegisterRadialProgressBar() {
  engine::ComponentRegistry::Register<RadialProgressBar>(
      "RadialProgressBar", [](engine::FieldTable<RadialProgressBar>& t) {
        t.Field("_spriteRenderer", &RadialProgressBar::_spriteRenderer);
      });
}

void RadialProgressBar::Awake() {
  // A second Awake would add another arc on top of the first.
  if (_made) return;
  _made = true;
  engine::SimpleSprite* ring = _spriteRenderer.Get();
  // The timer does not depend on the picture: Rebuild returns early without a filter, and
  // TimerCompleted still comes.
  if (!ring) {
    engine::Log::Warning("[RadialProgressBar] No ring sprite: the countdown runs unseen");
    return;
  }
  // The arc gets its own material carrying the ring's texture, on a child drawn in the
  // ring's place.
  auto* arc = engine::GameObject::Create("Arc");
  arc->SetLayer(ring->gameObject()->layer());
  arc->transform()->SetParent(ring->transform(), false);
  auto* filter = arc->AddComponent<engine::MeshFilter>();
  filter->sharedMesh = std::make_shared<engine::gfx::Mesh>();
  // Rebuild rewrites this mesh at every step of the countdown.
  filter->sharedMesh->MarkDynamic();
  _filter = filter;
  auto* renderer = arc->AddComponent<engine::MeshRenderer>();
  auto material = engine::gfx::Material::Create(engine::gfx::Shader::kUnlit);
  if (material) {
    if (const auto& collection = ring->collection()) material->mainTexture = collection->texture();
    material->color = ring->color();
    material->blend = true;
    // With blending on, writing depth would let see-through parts of the ring hide things drawn
    // later behind it.
    material->depthWrite = false;
  }
  renderer->sharedMaterial = material;
  // Just the drawing is switched off. Rebuild goes on reading the sprite's bounds and definition,
  // so the sprite must stay alive.
  ring->SetEnabled(false);
  Rebuild();
}

const engine::gfx::Mesh* RadialProgressBar::ArcMesh() const {
  const engine::MeshFilter* f = _filter.Get();
  return f ? f->sharedMesh.get() : nullptr;
}

void RadialProgressBar::Rebuild() {
  engine::MeshFilter* filter = _filter.Get();
  engine::SimpleSprite* ring = _spriteRenderer.Get();
  if (!filter || !ring) return;
  engine::gfx::Mesh& mesh = *filter->sharedMesh;
  // Cleared before the next early return, so a value of 0 leaves an empty mesh and not the last
  // sliver.
  mesh.Clear();
  const engine::SpriteDefinition* def = ring->CurrentSprite();
  // The segment count shrinks with the arc: 0.5 gives 32 steps, and 0.01 gives 0.64, rounded up to
  // 1, so a small rest is still drawn.
  const int steps = static_cast<int>(std::ceil(kSegments * _value));
  if (!def || steps <= 0) return;
  const auto box = ring->GetBounds();
  // The smaller half-size keeps the ring round when the sprite's box is not square.
  const float outer = std::min(box.extents.x, box.extents.y);
  const float inner = outer * kInnerRadius;
  const engine::Vector3 c = box.center;
  const engine::Rect uv = def->uv;
  std::vector<engine::Vector3> v;
  std::vector<engine::Vector2> t;
  std::vector<uint16_t> tri;
  const float start = _startAngle * 3.14159265f / 180;
  // From the top (90 degrees), a value of 0.25 sweeps a quarter turn and ends at angle 0, on the
  // right.
  const float sweep = _value * 2 * 3.14159265f;
  for (int i = 0; i <= steps; ++i) {
    // Clockwise from the start angle: what is left of the countdown.
    const float a = start - sweep * static_cast<float>(i) / static_cast<float>(steps);
    const float cs = std::cos(a), sn = std::sin(a);
    for (float r : {inner, outer}) {
      const float x = cs * r, y = sn * r;
      v.push_back({c.x + x, c.y + y, c.z});
      // Maps the circle onto the sprite's part of the texture: x = -outer gives the left edge, 0
      // the middle and +outer the right edge.
      t.push_back({uv.x + (0.5f + x / (2 * outer)) * uv.width, uv.y + (0.5f + y / (2 * outer)) * uv.height});
    }
    if (i > 0) {
      // Vertices come in pairs, inner then outer. Step 1 has b = 2 and joins pairs 0-1 and 2-3 as
      // triangles 0,1,2 and 1,3,2. A full ring has 65 pairs, 130 vertices, well within 16 bits.
      const auto b = static_cast<uint16_t>(2 * i);
      tri.insert(tri.end(), {static_cast<uint16_t>(b - 2), static_cast<uint16_t>(b - 1), b,
                             static_cast<uint16_t>(b - 1), static_cast<uint16_t>(b + 1), b});
    }
  }
  mesh.SetVertices(std::move(v));
  mesh.SetUVs(std::move(t));
  mesh.SetTriangles(std::move(tri));
}

void RadialProgressBar::SetValue(float value) {
  _value = value;
  Rebuild();
}

void RadialProgressBar::ResetTimer() {
  _tween.Kill();
  _tween = engine::Tween();
  _startAngle = kFullStartAngle;
  SetValue(1);
}

void RadialProgressBar::StartNewTimer() {
  // Kills the running tween first, or two tweens would write the value at once.
  ResetTimer();
  engine::Handle<RadialProgressBar> self(this);
  _tween = engine::Tweens::To([self] { return self.Get() ? self.Get()->_value : 0.0f; },
                              [self](float v) {
                                if (RadialProgressBar* bar = self.Get()) bar->SetValue(v);
                              },
                              0.0f, static_cast<float>(TimerDuration))
               .OnComplete([self] {
                 RadialProgressBar* bar = self.Get();
                 if (!bar) return;
                 // Dropped before the event is raised, so a listener that starts a new timer keeps
                 // it, and HasTimer is already false for listeners.
                 bar->_tween = engine::Tween();
                 bar->TimerCompleted.Raise();
               });
}

void RadialProgressBar::StopTimer() {
  if (_tween.IsActive()) _tween.Pause();
}

void RadialProgressBar::StartTimer() {
  // A paused tween goes on from where it stopped; with none left, a full countdown starts.
  if (_tween.IsActive())
    _tween.Play();
  else
    StartNewTimer();
}

void RadialProgressBar::KillTimer() {
  _tween.Kill();
  _tween = engine::Tween();
}

void RadialProgressBar::OnDestroy() {
  _tween.Kill();
  Element::OnDestroy();
}
