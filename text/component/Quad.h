#pragma once
// One inline sprite of a text: a child object that draws a placeholder's picture, fitted
// into the picture's box at the placeholder's pen position, with a material shared per
// texture across all texts.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "text/component/MeshDrawer.h"
#include "text/markup/TextInfo.h"

namespace Tarnwick::UI {

class Quad {
 public:
  // Texture instance id to the material made for it; emptied whenever a text goes away.
  static std::unordered_map<int64_t, std::shared_ptr<engine::gfx::Material>> Materials;

  Quad(const TextInfo& textInfo, engine::GameObject* parent);

  // Places and rebuilds the sprite; offset is the text's block origin.
  void Rebuild(engine::Color color, engine::Vector3 offset);
  void Rebuild(const TextInfo& textInfo, engine::Color color, engine::Vector3 offset);
  void SetVisible(bool isVisible);
  // Destroys the mesh and the object (at once while not playing).
  void Destroy();

  engine::GameObject* GameObject() const { return _object.Get(); }
  const TextInfo& textInfo() const { return _textInfo; }
  const engine::gfx::Mesh* mesh() const { return _mesh.get(); }
  MeshDrawer* renderer() const { return _renderer.Get(); }

 private:
  void Prepare();
  void MakeMesh();
  void ApplyMaterial();

  engine::Handle<engine::GameObject> _object;
  TextInfo _textInfo;
  engine::Handle<MeshDrawer> _renderer;
  engine::Color _color;
  std::vector<engine::Vector3> _vertices;
  std::vector<engine::Vector2> _uv;
  std::vector<uint16_t> _tris;
  std::vector<engine::Color32> _colors;
  std::shared_ptr<engine::gfx::Mesh> _mesh;
};

}  // namespace Tarnwick::UI
