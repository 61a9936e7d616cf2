/*
 * Builds and places the mesh of one inline sprite on a child object of its own. The constructor
 * only creates the object; Rebuild then sets the base position, computes the geometry, fills the
 * mesh and picks the material, in that order. After Destroy, Rebuild only logs an error.
 */
#include "text/component/Quad.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "text/component/RecordLinks.h"

namespace Tarnwick::UI {

// Keyed by the texture's instance id and shared by all quads, so sprites from one texture use one
// material.
std::unordered_map<int64_t, std::shared_ptr<engine::gfx::Material>> Quad::Materials;

Quad::Quad(const TextInfo& textInfo, engine::GameObject* parent) : _textInfo(textInfo) {
  engine::GameObject* object =
      engine::GameObject::Create(_textInfo.QuadData ? _textInfo.QuadData->Name : std::string("Quad"),
                                 parent ? parent->transform() : nullptr);
  _renderer = object->AddComponent<MeshDrawer>();
  object->transform()->SetLocalRotation(engine::Quaternion::identity());
  object->transform()->SetLocalScale(engine::Vector3::one());
  if (parent) object->SetLayer(parent->layer());
  _object = object;
}

void Quad::Rebuild(const TextInfo& textInfo, engine::Color color, engine::Vector3 offset) {
  _textInfo = textInfo;
  Rebuild(color, offset);
}

void Quad::Rebuild(engine::Color color, engine::Vector3 offset) {
  _color = color;
  engine::GameObject* object = _object.Get();
  if (!object || !object->IsAlive()) {
    engine::Log::Error("[Quad] The sprite object is null");
    return;
  }
  // Sets the position afresh, which must come before Prepare: that step adds to it, and repeated
  // rebuilds would otherwise push the sprite further each time.
  object->transform()->SetLocalPosition(offset + engine::Vector3(0, 0, -0.1f));
  Prepare();
  MakeMesh();
  ApplyMaterial();
}

void Quad::Prepare() {
  _vertices.clear();
  _uv.clear();
  _tris.clear();
  const QuadData* quad = _textInfo.QuadData.get();
  std::shared_ptr<engine::Sprite> sprite = RecordLinks::GetSprite(quad);
  // The lists are already cleared, so a missing sprite leaves an empty mesh, not the previous
  // picture.
  if (!quad || !sprite || sprite->vertices().empty()) return;
  const auto& points = sprite->vertices();
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const auto& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  float w = maxX - minX, h = maxY - minY;
  float sx = quad->Size.x, sy = quad->Size.y, s = _textInfo.Size;
  float fit = std::max(w * sx, h * sy);
  if (!(fit > 0) || sx == 0 || sy == 0) return;  // a degenerate picture or box draws nothing
  // Scales the picture so that its longer side fits. A 2 by 1 sprite in a 1 by 1 box has fit 2 and
  // k 0.5, so bw is 1 and bh 0.5.
  float k = std::max(sx, sy) / fit;
  float bw = w * sx * k, bh = h * sy * k;
  for (const auto& p : points)
    _vertices.push_back(
        {(p.x * k + 0.5f - bw / (2 * sx)) * sx * s, (p.y * k + 0.5f - bh / (2 * sy)) * sy * s, 0});
  _uv = sprite->uv();
  _tris = sprite->triangles();
  engine::Transform* t = _object->transform();
  // Together with the shift in the vertices, this half-size offset centres the picture in its box.
  // In that example, with the sprite's points centred on zero and Size 1, y runs from 0.25 to
  // 0.75.
  t->SetLocalPosition(t->localPosition() + _textInfo.Position +
                      (engine::Vector3(bw / 2, bh / 2, 0) + quad->Offset) * s + quad->AdditionalOffset);
}

void Quad::MakeMesh() {
  if (!_mesh) {
    _mesh = std::make_shared<engine::gfx::Mesh>();
    _mesh->MarkDynamic();
  }
  _mesh->Clear();
  _mesh->SetVertices(_vertices);
  _mesh->SetUVs(_uv);
  _mesh->SetTriangles(_tris);
  engine::Color c = _color;
  // An uncoloured sprite keeps its own colours but takes the text's alpha, so it fades along with
  // the text.
  if (!_textInfo.QuadData || !_textInfo.QuadData->IsColored) c = {1, 1, 1, c.a};
  _colors.assign(_vertices.size(), engine::Color32(c));
  _mesh->SetColors(_colors);
  if (MeshDrawer* r = _renderer.Get()) r->mesh = _mesh;
}

void Quad::ApplyMaterial() {
  std::shared_ptr<engine::Sprite> sprite = RecordLinks::GetSprite(_textInfo.QuadData.get());
  // Without a texture, the drawer keeps the material it had.
  if (!sprite || !sprite->texture()) return;
  int64_t id = sprite->texture()->GetInstanceID();
  auto it = Materials.find(id);
  if (it == Materials.end()) {
    auto material = engine::gfx::Material::Create(engine::gfx::Shader::kUnlit);
    if (!material) return;
    material->mainTexture = sprite->texture();
    it = Materials.emplace(id, std::move(material)).first;
  }
  if (MeshDrawer* r = _renderer.Get()) r->sharedMaterial = it->second;
}

void Quad::SetVisible(bool isVisible) {
  if (MeshDrawer* r = _renderer.Get()) r->SetEnabled(isVisible);
}

void Quad::Destroy() {
  _mesh.reset();
  if (engine::GameObject* object = _object.Get(); object && object->IsAlive()) {
    if (engine::Application::isPlaying()) {
      engine::Destroy(object);
    } else {
      engine::DestroyImmediate(object);
    }
  }
  // With the handle cleared, a second Destroy finds no object and does nothing.
  _object.Reset();
}

}  // namespace Tarnwick::UI
