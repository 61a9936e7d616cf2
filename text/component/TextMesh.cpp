// The mesh of a Text: one textured patch per drawn glyph, coloured by the mark-up, a
// gradient or the base colour; inline sprites handed to their objects; the outline as
// eight offset copies of the mesh and the shadow as one.
#include <cmath>

#include "engine/Application.h"
#include "engine/Transform.h"
#include "text/component/FontTexture.h"
#include "text/component/RecordLinks.h"
#include "text/component/Text.h"

namespace Tarnwick::UI {

namespace {

// Outline copies around the text, o = OutlineOffset.
constexpr float kOutlineDirections[8][2] = {{-1, 0}, {-1 / 1.5f, 1 / 1.5f}, {0, 1},  {1 / 1.5f, 1 / 1.5f},
                                            {1, 0},  {1 / 1.5f, -1 / 1.5f}, {0, -1}, {-1 / 1.5f, -1 / 1.5f}};

// Rounds towards minus infinity, so -0.25 gives 0.75.
float Fraction(float v) {
  return v - std::floor(v);
}

}  // namespace

// SetMesh has to come first: the copies reuse its vertices, triangles and UVs, and CopyColors
// overwrites _endCol, which must already have been handed to the text's own mesh.
void Text::RebuildMesh() {
  SetMesh();
  if (Outline) {
    DrawOutline();
  } else {
    while (!_outlineObjects.empty()) {
      DestroyCopy(_outlineObjects.back().get());
      _outlineObjects.pop_back();
    }
  }
  if (Shadow) {
    DrawShadow();
  } else if (_shadowObject) {
    // The wrapper stays in _shadowObject after its object is destroyed; DrawShadow checks IsAlive
    // and builds a new one when needed.
    DestroyCopy(_shadowObject.get());
  }
}

// Destroys the scene object only, not the MeshObject that owns the reference. A null or already
// dead copy is skipped, so repeated calls do nothing more.
void Text::DestroyCopy(MeshObject* copy) {
  engine::GameObject* object = copy ? copy->GameObject() : nullptr;
  if (!object || !object->IsAlive()) return;
  if (engine::Application::isPlaying()) {
    engine::Destroy(object);
  } else {
    engine::DestroyImmediate(object);
  }
}

void Text::SetMesh() {
  if (!_textMesh) {
    _textMesh = std::make_shared<engine::gfx::Mesh>();
    _textMesh->MarkDynamic();
  }
  _textMesh->Clear();
  UpdateMesh();
  _textMesh->SetVertices(_endVerts);
  _textMesh->SetColors(_endCol);
  _textMesh->SetUVs(_endUv);
  _textMesh->SetTriangles(_textTris);
}

// Every character owns four vertices, i * 4 to i * 4 + 3, even a space or a sprite. Unused slots
// stay zero and get no triangles, and the fixed spacing lets SetGradient find the vertices from
// the character index alone.
void Text::UpdateMesh() {
  size_t n = _hyphenedText.size();
  _endVerts.assign(n * 4, {});
  _endCol.assign(n * 4, engine::Color32(0, 0, 0, 0));
  _endUv.assign(n * 4, {});
  _textTris.clear();
  engine::Vector3 origin = BlockOrigin();
  size_t sprites = 0;
  engine::Color base = _color;
  for (size_t i = 0; i < n; ++i) {
    const TextInfo& e = _info[i];
    int v = static_cast<int>(i * 4);
    if (e.QuadData) {
      // The count of sprites met so far pairs the n-th sprite of the text with Quads[n], so
      // objects from the previous build are reused and only missing ones are created.
      if (sprites < Quads.size() && Quads[sprites]) {
        Quads[sprites]->Rebuild(e, base, origin);
      } else {
        auto quad = std::make_unique<Tarnwick::UI::Quad>(e, gameObject());
        quad->Rebuild(base, origin);
        if (sprites < Quads.size()) {
          Quads[sprites] = std::move(quad);
        } else {
          Quads.push_back(std::move(quad));
        }
      }
      ++sprites;
    } else if (_hyphenedText[i] == u' ') {
      continue;
    } else {
      // 16-bit indices: characters past the limit are not drawn.
      if (v + 3 >= static_cast<int>(engine::gfx::Mesh::kMaxVertices)) continue;
      _endVerts[v] = TopLeftVert(e) + origin;
      _endVerts[v + 1] = TopRightVert(e) + origin;
      _endVerts[v + 2] = BottomRightVert(e) + origin;
      _endVerts[v + 3] = BottomLeftVert(e) + origin;
      _endUv[v] = e.CharacterInfo.uvTopLeft;
      _endUv[v + 1] = e.CharacterInfo.uvTopRight;
      _endUv[v + 2] = e.CharacterInfo.uvBottomRight;
      _endUv[v + 3] = e.CharacterInfo.uvBottomLeft;
      auto u = static_cast<uint16_t>(v);
      // Two triangles share the diagonal from top left to bottom right: v = 8 gives 8, 9, 10 and
      // 8, 10, 11.
      _textTris.insert(_textTris.end(), {u, static_cast<uint16_t>(u + 1), static_cast<uint16_t>(u + 2), u,
                                         static_cast<uint16_t>(u + 2), static_cast<uint16_t>(u + 3)});
    }
    if (v + 3 >= static_cast<int>(_endCol.size())) continue;
    // The most specific colour wins: the character's own gradient, its own colour, the gradient of
    // the whole text, then the base colour. This runs after the vertices are written because a
    // horizontal gradient reads their x.
    if (e.GradientData) {
      SetGradient(e.GradientData, static_cast<int>(i));
    } else if (e.ColorData) {
      SetColor(v, engine::Color32(e.ColorData->Color));
    } else if (_isGradientColor) {
      SetGradient(_gradientData, static_cast<int>(i));
    } else {
      SetColor(v, _color);
    }
  }
  SetEnabled(_isVisible && !_hyphenedText.empty());
  // Sprites left over from an earlier build with more of them are destroyed before their entries
  // are dropped.
  while (Quads.size() > sprites) {
    if (Quads.back()) Quads.back()->Destroy();
    Quads.pop_back();
  }
}

void Text::SetColor(int vertex, engine::Color32 color) {
  SetColor(vertex, vertex + 3, color);
}

// Both ends are inclusive, and indices outside the colour array are ignored.
void Text::SetColor(int first, int last, engine::Color32 color) {
  for (int k = first; k <= last && k < static_cast<int>(_endCol.size()); ++k)
    if (k >= 0) _endCol[static_cast<size_t>(k)] = color;
}

// Colours one character's four vertices. A missing record or gradient is replaced by a default
// one, so the caller may pass null.
void Text::SetGradient(std::shared_ptr<GradientData> gradientData, int character) {
  if (!gradientData) gradientData = std::make_shared<GradientData>();
  std::shared_ptr<Gradient> gradient = RecordLinks::GetGradient(gradientData.get());
  if (!gradient) gradient = std::make_shared<Gradient>();
  const TextInfo& e = _info[static_cast<size_t>(character)];
  size_t v = static_cast<size_t>(character) * 4;
  if (v + 3 >= _endCol.size()) return;
  float s = e.Size;
  // The fractional part in [0, 1), also for the negative x most glyphs have.
  auto t = [&](float p) {
    // Dividing by Size makes the spread count per em: position 3, spread 0.25 and Size 2 give
    // 0.375 with no scroll. At Size 0 only the scroll remains.
    return Fraction(gradientData->ScrollSpeed + (s != 0 ? p * gradientData->GradientSpread / s : 0));
  };
  using Dir = GradientData::GradientDirection;
  if (gradientData->Direction == Dir::Horizontal) {
    if (gradientData->SmoothGradient) {
      for (size_t k = 0; k < 4; ++k)
        _endCol[v + k] = engine::Color32(gradient->Evaluate(t(_endVerts[v + k].x)));
    } else {
      // Without smoothing the top left vertex decides the colour of the whole glyph.
      engine::Color32 c(gradient->Evaluate(t(_endVerts[v].x)));
      for (size_t k = 0; k < 4; ++k) _endCol[v + k] = c;
    }
  } else if (gradientData->Direction == Dir::Vertical) {
    if (gradientData->SmoothGradient) {
      engine::Color top = gradient->Evaluate(t(e.Position.y + s));
      // The wrap can make both edges sample the same point: with spread 1, Size 1 and no scroll,
      // heights 0 and 1 both give 0. Alpha therefore comes from the end keys, not from the sampled
      // position.
      top.a = gradient->alphaKeys().front().alpha;
      engine::Color bottom = gradient->Evaluate(t(e.Position.y));
      bottom.a = gradient->alphaKeys().back().alpha;
      _endCol[v] = _endCol[v + 1] = engine::Color32(top);
      _endCol[v + 2] = _endCol[v + 3] = engine::Color32(bottom);
    } else {
      engine::Color32 c(gradient->Evaluate(t(e.Position.y)));
      for (size_t k = 0; k < 4; ++k) _endCol[v + k] = c;
    }
  }
}

// Replaces all of _endCol with the colour of an outline or shadow, adjusting only its alpha: by
// the gradient's end keys, or by the alpha of the base colour so that copies fade with the text.
void Text::CopyColors(engine::Color copyColor) {
  engine::Color32 c(copyColor);
  size_t count = _endCol.size();
  std::shared_ptr<Gradient> gradient =
      _isGradientColor ? RecordLinks::GetGradient(_gradientData.get()) : std::shared_ptr<Gradient>();
  if (_isGradientColor && !gradient) gradient = std::make_shared<Gradient>();
  for (size_t i = 0; i < count; ++i) {
    engine::Color32 out = c;
    if (gradient) {
      float first = gradient->alphaKeys().front().alpha, last = gradient->alphaKeys().back().alpha;
      // Runs from the first alpha key to the last over the whole array. With keys 1 and 0, entry 4
      // of 8 blends to 0.5, and a copy alpha of 200 becomes 100.
      float blend = first + (last - first) * (static_cast<float>(i) / static_cast<float>(count));
      out.a = static_cast<uint8_t>(std::clamp(blend * c.a, 0.0f, 255.0f));
    } else {
      // Integer arithmetic keeps a = 128 at 128 where floats would drift to 127.
      out.a = static_cast<uint8_t>(static_cast<int>(_color.a) * c.a / 255);
    }
    _endCol[i] = out;
  }
}

// Call it after CopyColors, since _endCol must hold the copy's colours by then. The vertices are
// those of the text; the displacement comes from the copy object's position.
void Text::FillCopyMesh(std::shared_ptr<engine::gfx::Mesh>& mesh) {
  if (!mesh) {
    mesh = std::make_shared<engine::gfx::Mesh>();
    mesh->MarkDynamic();
  }
  mesh->Clear();
  mesh->SetVertices(_endVerts);
  mesh->SetTriangles(_textMesh->triangles());
  mesh->SetUVs(_textMesh->uv());
  mesh->SetColors(_endCol);
}

// All eight objects show the same mesh and differ only in local position, so the geometry is
// filled once.
void Text::DrawOutline() {
  CopyColors(OutlineColor);
  FillCopyMesh(_outlineMesh);
  float o = OutlineOffset;
  auto material = _material ? _material : FontTexture::DefaultMaterial(_font.get());
  for (size_t k = 0; k < 8; ++k) {
    if (k >= _outlineObjects.size())
      _outlineObjects.push_back(std::make_unique<MeshObject>(gameObject(), material, "Outline"));
    MeshObject* copy = _outlineObjects[k].get();
    if (!copy->GameObject() || !copy->Renderer()) continue;
    copy->Renderer()->mesh = _outlineMesh;
    copy->Renderer()->sharedMaterial = material;
    copy->Renderer()->font = _font;
    // Scaling by FactorSize keeps the outline in proportion when the text is shrunk. With o = 0.3
    // a diagonal copy moves 0.2 on each axis before that scaling.
    copy->GameObject()->transform()->SetLocalPosition(
        engine::Vector3(kOutlineDirections[k][0] * o, kOutlineDirections[k][1] * o, 0.02f) * FactorSize);
  }
}

void Text::DrawShadow() {
  CopyColors(ShadowColor);
  FillCopyMesh(_shadowMesh);
  auto material = _material ? _material : FontTexture::DefaultMaterial(_font.get());
  // Covers the first use, and a scene object destroyed since, whether by switching the shadow off
  // or from elsewhere.
  if (!_shadowObject || !_shadowObject->GameObject() || !_shadowObject->GameObject()->IsAlive())
    _shadowObject = std::make_unique<MeshObject>(gameObject(), material, "Shadow");
  if (!_shadowObject->Renderer()) return;
  _shadowObject->Renderer()->mesh = _shadowMesh;
  _shadowObject->Renderer()->sharedMaterial = material;
  _shadowObject->Renderer()->font = _font;
  // The shadow sits at depth 0.01, between the text at 0 and the outline copies at 0.02, before
  // all are scaled by FactorSize.
  _shadowObject->GameObject()->transform()->SetLocalPosition(
      engine::Vector3(ShadowOffset.x, ShadowOffset.y, 0.01f) * FactorSize);
}

}  // namespace Tarnwick::UI
