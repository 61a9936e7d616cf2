#pragma once
// The holder of one outline or shadow copy: a child object of the text with a mesh
// drawer of its own.
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/gfx/Material.h"
#include "text/component/MeshDrawer.h"

namespace Tarnwick::UI {

class MeshObject {
 public:
  MeshObject(engine::GameObject* parent, std::shared_ptr<engine::gfx::Material> material,
             const std::string& name);

  engine::GameObject* GameObject() const { return _object.Get(); }
  MeshDrawer* Renderer() const { return _renderer.Get(); }
  // Gives the object and everything under it the layer; a missing object is ignored.
  static void SetLayer(engine::GameObject* object, int layer);

 private:
  engine::Handle<engine::GameObject> _object;
  engine::Handle<MeshDrawer> _renderer;
};

}  // namespace Tarnwick::UI
