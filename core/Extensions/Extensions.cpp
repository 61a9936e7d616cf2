/*
 * Implements the subtree walks, reparenting and camera lookup that the extension headers declare.
 * Layer and component changes start at the given object and recurse into its children, while the
 * camera lookup stays on root objects.
 */
#include "core/Extensions/ObjectExtensions.h"
#include "core/Extensions/SceneExtensions.h"
#include "core/Extensions/TransformExtention.h"
#include "engine/Collider2D.h"
#include "engine/Renderer.h"

namespace Tarnwick::Extensions {

// Defined here because ObjectExtensions.h includes the transform header, which therefore cannot
// call SetLayerRecursive inline.
engine::Transform* Engine::TransformExtensions::SetLayer(engine::Transform* t, int layer) {
  ObjectExtensions::SetLayerRecursive(t->gameObject(), layer);
  return t;
}

void Engine::ObjectExtensions::SetLayerRecursive(engine::GameObject* g, int layer) {
  g->SetLayer(layer);
  for (engine::Transform* c : g->transform()->children()) SetLayerRecursive(c->gameObject(), layer);
}

engine::GameObject* Engine::ObjectExtensions::ChangeParent(engine::GameObject* g,
                                                           engine::Transform* newParent) {
  engine::Transform* t = g->transform();
  // Read before SetParent and written back after it, so the local values survive whatever
  // reparenting does to them.
  engine::Vector3 p = t->localPosition(), s = t->localScale();
  engine::Quaternion r = t->localRotation();
  t->SetParent(newParent, false);
  t->SetLocalPosition(p);
  t->SetLocalScale(s);
  t->SetLocalRotation(r);
  // Children that were on another layer lose it here.
  SetLayerRecursive(g, g->layer());
  return g;
}

engine::Camera* Engine::SceneExtensions::FindCamera(engine::Scene* scene, int layer) {
  if (!scene) return nullptr;
  // A root whose camera is on another layer is passed over, and cameras on child objects are not
  // seen.
  for (engine::GameObject* root : scene->GetRootGameObjects())
    if (auto* cam = root->GetComponent<engine::Camera>(); cam && root->layer() == layer) return cam;
  return nullptr;
}

void EngineObjects::TransformExtention::ActiveComponents(engine::Transform* root, bool isActive) {
  if (!root) return;
  engine::GameObject* g = root->gameObject();
  // An object with neither component still passes the call on to its children.
  if (auto* r = g->GetComponent<engine::Renderer>()) r->SetEnabled(isActive);
  if (auto* c = g->GetComponent<engine::Collider2D>()) c->SetEnabled(isActive);
  for (engine::Transform* child : root->children()) ActiveComponents(child, isActive);
}

}  // namespace Tarnwick::Extensions
