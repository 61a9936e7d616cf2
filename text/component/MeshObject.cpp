/*
 * Builds the child object and its drawer, then keeps only handles to them; the mesh is left for
 * others to set.
 */
#include "text/component/MeshObject.h"

#include "engine/Transform.h"

namespace Tarnwick::UI {

MeshObject::MeshObject(engine::GameObject* parent, std::shared_ptr<engine::gfx::Material> material,
                       const std::string& name) {
  engine::GameObject* object = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  MeshDrawer* drawer = object->AddComponent<MeshDrawer>();
  drawer->sharedMaterial = std::move(material);
  object->transform()->SetLocalRotation(engine::Quaternion::identity());
  object->transform()->SetLocalScale(engine::Vector3::one());
  // Without a parent the object has no parent transform and keeps the layer it was created with.
  if (parent) SetLayer(object, parent->layer());
  _object = object;
  _renderer = drawer;
}

void MeshObject::SetLayer(engine::GameObject* object, int layer) {
  if (!object) return;
  object->SetLayer(layer);
  // Recurses through the children, so grandchildren are reached as well.
  for (engine::Transform* child : object->transform()->children()) SetLayer(child->gameObject(), layer);
}

}  // namespace Tarnwick::UI
