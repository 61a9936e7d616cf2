// Template names and field tables of the physics components.
#include <type_traits>

#include "engine/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ChainCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// A field read through the component's setter, so the physics side hears of it.
template <typename T, typename C, typename V>
void Setter(FieldTable<T>& f, const std::string& name, void (C::*set)(V)) {
  using D = std::decay_t<V>;
  // The reader captures the member pointer by value, since it runs long after Setter has returned.
  // C may be a base of T, which is how collider tables use setters of Behaviour and Collider2D.
  f.Custom(name, [set](T& obj, const Json& j, FieldContext& ctx) {
    // D is the setter's parameter type without reference or const, so a setter that takes a const
    // reference still has a plain local to read into.
    D value{};
    // A failed read returns before the setter is called, so the component keeps its former value.
    if (!FieldCodec<D>::Read(j, value, ctx)) return false;
    (obj.*set)(std::move(value));
    return true;
  });
}

template <typename T>
void ColliderFields(FieldTable<T>& f) {
  Setter(f, "enabled", &Behaviour::SetEnabled);
  Setter(f, "isTrigger", &Collider2D::SetIsTrigger);
  Setter(f, "offset", &Collider2D::SetOffset);
  f.Custom("friction", [](T& c, const Json& j, FieldContext& ctx) {
    // Friction and bounciness share one material, so each reader copies the current one, changes
    // its own member and sets the whole back. With friction at 0.4, reading a bounciness of 0.5
    // leaves the 0.4 in place, whichever field comes first.
    PhysicsMaterial2D m = c.sharedMaterial();
    if (!FieldCodec<float>::Read(j, m.friction, ctx)) return false;
    c.SetSharedMaterial(m);
    return true;
  });
  f.Custom("bounciness", [](T& c, const Json& j, FieldContext& ctx) {
    PhysicsMaterial2D m = c.sharedMaterial();
    if (!FieldCodec<float>::Read(j, m.bounciness, ctx)) return false;
    c.SetSharedMaterial(m);
    return true;
  });
}

// Registers the enum names ahead of the Rigidbody2D table, whose bodyType and constraints fields
// take those enums, and then one table per component.
void RegisterAll() {
  EnumRegistry::Register<RigidbodyType2D>({{"Dynamic", RigidbodyType2D::Dynamic},
                                           {"Kinematic", RigidbodyType2D::Kinematic},
                                           {"Static", RigidbodyType2D::Static}});
  EnumRegistry::Register<RigidbodyConstraints2D>(
      {{"None", RigidbodyConstraints2D::None},
       {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
       {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
       {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
       {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
       {"FreezeAll", RigidbodyConstraints2D::FreezeAll}});
  ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D", [](FieldTable<Rigidbody2D>& f) {
    // Rigidbody2D is no collider and doesn't go through ColliderFields, so it lists this field
    // itself.
    Setter(f, "enabled", &Behaviour::SetEnabled);
    Setter(f, "bodyType", &Rigidbody2D::SetBodyType);
    Setter(f, "isKinematic", &Rigidbody2D::SetIsKinematic);
    Setter(f, "gravityScale", &Rigidbody2D::SetGravityScale);
    Setter(f, "mass", &Rigidbody2D::SetMass);
    Setter(f, "freezeRotation", &Rigidbody2D::SetFreezeRotation);
    Setter(f, "constraints", &Rigidbody2D::SetConstraints);
    Setter(f, "simulated", &Rigidbody2D::SetSimulated);
    Setter(f, "velocity", &Rigidbody2D::SetVelocity);
    Setter(f, "angularVelocity", &Rigidbody2D::SetAngularVelocity);
  });
  ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D", [](FieldTable<BoxCollider2D>& f) {
    ColliderFields(f);
    Setter(f, "size", &BoxCollider2D::SetSize);
    Setter(f, "edgeRadius", &BoxCollider2D::SetEdgeRadius);
  });
  ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D", [](FieldTable<CircleCollider2D>& f) {
    ColliderFields(f);
    Setter(f, "radius", &CircleCollider2D::SetRadius);
  });
  ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D", [](FieldTable<PolygonCollider2D>& f) {
    ColliderFields(f);
    Setter(f, "points", &PolygonCollider2D::SetPoints);
    f.Custom("paths", [](PolygonCollider2D& c, const Json& j, FieldContext& ctx) {
      std::vector<std::vector<Vector2>> paths;
      // The whole array is read into a local first, so one malformed path rejects the field and
      // leaves the collider's paths as they were.
      if (!FieldCodec<std::vector<std::vector<Vector2>>>::Read(j, paths, ctx)) return false;
      // The count is set first so that each index given to SetPath lies below it: two paths set
      // the count to 2, then fill 0 and 1. An empty array sets it to 0.
      c.SetPathCount(static_cast<int>(paths.size()));
      for (size_t i = 0; i < paths.size(); ++i) c.SetPath(static_cast<int>(i), std::move(paths[i]));
      return true;
    });
  });
  ComponentRegistry::Register<EdgeCollider2D>("EdgeCollider2D", [](FieldTable<EdgeCollider2D>& f) {
    ColliderFields(f);
    Setter(f, "points", &EdgeCollider2D::SetPoints);
    Setter(f, "edgeRadius", &EdgeCollider2D::SetEdgeRadius);
  });
  ComponentRegistry::Register<ChainCollider2D>("ChainCollider2D", [](FieldTable<ChainCollider2D>& f) {
    ColliderFields(f);
    Setter(f, "loops", &ChainCollider2D::SetLoops);
  });
}

}  // namespace

void Physics2D::RegisterComponents() {
  // Makes repeated calls harmless: the first one registers everything and later ones return at
  // once.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterAll();
}

}  // namespace engine
