/*
 * Tells the template system how to fill cameras, meshes, sprites and animators from JSON.
 * RegisterAll registers the enums, components and the clip record, each with the fields it
 * accepts. Shared fields are layered in helpers: Sprite adds to Renderer, which adds to Behaviour,
 * so a component calls the one helper that fits and then adds its own. A custom reader returns
 * true once the value is applied and false when it is refused.
 */
#include "SpriteFieldReaders.h"

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/gfx/Material.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SimpleSprite.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TiledSprite.h"

namespace engine {

// Friend of the sprite classes: sets members without the side effects of the setters
// (the sprite's name may come before its collection in a template).
struct SpriteFieldReaders {
  // On null the failure has already been reported through c, so callers just return false.
  static std::shared_ptr<SpriteCollection> LoadCollection(const Json& j, FieldContext& c) {
    if (!j.is_string()) {
      c.Fail("expected a sprite collection path");
      return nullptr;
    }
    auto collection = Resources::Load<SpriteCollection>(j.get<std::string>());
    if (!collection) c.Fail("no sprite collection '" + j.get<std::string>() + "'");
    return collection;
  }

  template <typename T>
  static void Behaviour(FieldTable<T>& f) {
    f.Custom("enabled", [](T& b, const Json& j, FieldContext& c) {
      // Read into a local first, so that a refused value never reaches SetEnabled.
      bool on = true;
      if (!FieldCodec<bool>::Read(j, on, c)) return false;
      b.SetEnabled(on);
      return true;
    });
  }

  template <typename T>
  static void Renderer(FieldTable<T>& f) {
    Behaviour(f);
    f.Custom("sortingOrder", [](T& r, const Json& j, FieldContext& c) {
      return FieldCodec<int>::Read(j, r.sortingOrder, c);
    });
  }

  template <typename T>
  static void Sprite(FieldTable<T>& f) {
    Renderer(f);
    // Stores the collection directly instead of calling SetSprite, which would clear a name still
    // waiting in pendingName_. The name is looked up on first use, so "sprite" and "collection"
    // may come in either order.
    f.Custom("collection", [](T& s, const Json& j, FieldContext& c) {
      auto collection = LoadCollection(j, c);
      if (!collection) return false;
      s.collection_ = std::move(collection);
      s.dirty_ = true;
      return true;
    });
    f.Custom("sprite", [](T& s, const Json& j, FieldContext& c) {
      if (j.is_number_integer()) {
        // The id is not checked here because the collection may not be known yet; one out of range
        // later yields no definition and so an empty mesh.
        s.id_ = j.get<int>();
        // A name left pending would replace this id at the next Resolve.
        s.pendingName_.clear();
      } else if (j.is_string()) {
        // id_ keeps its old value until Resolve has a collection to search.
        s.pendingName_ = j.get<std::string>();
      } else {
        return c.Fail("expected a sprite name or id");
      }
      s.dirty_ = true;
      return true;
    });
    f.Custom("color", [](T& s, const Json& j, FieldContext& c) {
      Color col;
      if (!FieldCodec<Color>::Read(j, col, c)) return false;
      // The setter is fine here: it only compares, stores and marks the mesh dirty, so it does not
      // need a collection.
      s.SetColor(col);
      return true;
    });
    f.Custom("scale", [](T& s, const Json& j, FieldContext& c) {
      Vector3 v = s.scale();
      if (!FieldCodec<Vector3>::Read(j, v, c)) return false;
      s.SetScale(v);
      return true;
    });
  }

  // For components that have SetDimensions; among those registered below, the sliced and tiled
  // sprites use it.
  template <typename T>
  static void Dimensions(FieldTable<T>& f) {
    f.Custom("dimensions", [](T& s, const Json& j, FieldContext& c) {
      Vector2 d;
      if (!FieldCodec<Vector2>::Read(j, d, c)) return false;
      s.SetDimensions(d);
      return true;
    });
  }

  // The quoted names are what templates must spell, and they are separate from the C++ names:
  // renaming a member leaves templates working, while changing a string here breaks those that use
  // it.
  static void RegisterAll() {
    EnumRegistry::Register<CameraClearFlags>({{"SolidColor", CameraClearFlags::SolidColor},
                                              {"Depth", CameraClearFlags::Depth},
                                              {"Nothing", CameraClearFlags::Nothing}});
    EnumRegistry::Register<SpriteDrawMode>({{"Simple", SpriteDrawMode::Simple},
                                            {"Sliced", SpriteDrawMode::Sliced},
                                            {"Tiled", SpriteDrawMode::Tiled}});
    EnumRegistry::Register<SpriteClipWrap>({{"Loop", SpriteClipWrap::Loop}, {"Once", SpriteClipWrap::Once}});

    // A camera takes "enabled" from the shared helper but no sorting order, and its other fields
    // are bound straight to public members.
    ComponentRegistry::Register<Camera>("Camera", [](FieldTable<Camera>& f) {
      Behaviour(f);
      f.Field("depth", &Camera::depth)
          .Field("orthographic", &Camera::orthographic)
          .Field("orthographicSize", &Camera::orthographicSize)
          .Field("nearClipPlane", &Camera::nearClipPlane)
          .Field("farClipPlane", &Camera::farClipPlane)
          .Field("cullingMask", &Camera::cullingMask)
          .Field("clearFlags", &Camera::clearFlags)
          .Field("layersInOrder", &Camera::layersInOrder)
          .Field("backgroundColor", &Camera::backgroundColor)
          .Field("rect", &Camera::rect);
    });
    ComponentRegistry::Register<SpriteCamera>("SpriteCamera",
                                              [](FieldTable<SpriteCamera>& f) { Behaviour(f); });
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer", [](FieldTable<MeshRenderer>& f) {
      Renderer(f);
      // Builds a new material for the named shader, and replaces the old one only when that
      // succeeds, so an unknown shader leaves the renderer as it was.
      f.Custom("shader", [](MeshRenderer& r, const Json& j, FieldContext& c) {
        if (!j.is_string()) return c.Fail("expected a shader name");
        auto m = gfx::Material::Create(j.get<std::string>());
        if (!m) return c.Fail("unknown shader '" + j.get<std::string>() + "'");
        // Carries over the colour, so a "color" that came before "shader" is not lost with the old
        // material.
        if (r.sharedMaterial) m->color = r.sharedMaterial->color;
        r.sharedMaterial = std::move(m);
        return true;
      });
      f.Custom("color", [](MeshRenderer& r, const Json& j, FieldContext& c) {
        Color col;
        if (!FieldCodec<Color>::Read(j, col, c)) return false;
        // With no material yet, an unlit one is made to hold the colour; a later "shader" copies
        // the colour from it.
        if (!r.sharedMaterial) r.sharedMaterial = gfx::Material::Create(gfx::Shader::kUnlit);
        // Changes the material in place, so whatever else holds the same material changes colour
        // too.
        if (r.sharedMaterial) r.sharedMaterial->color = col;
        return true;
      });
    });
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer", [](FieldTable<SpriteRenderer>& f) {
      Renderer(f);
      // "sprite": { "collection": "Sprites/UI", "name": "Button" }
      f.Custom("sprite", [](SpriteRenderer& r, const Json& j, FieldContext& c) {
        // Path and name come together in one object because the Sprite is fetched at once, with no
        // pending name as in the collection-based sprites.
        if (!j.is_object() || !j.contains("collection") || !j.contains("name") || !j["name"].is_string())
          return c.Fail("expected { \"collection\": path, \"name\": sprite name }");
        auto collection = LoadCollection(j["collection"], c);
        if (!collection) return false;
        // A missing collection fails the field, but an unknown name does not: the lookup logs it
        // and gives id 0, so the renderer gets the collection's first sprite, or null if the
        // collection is empty.
        r.SetSprite(collection->GetSprite(collection->GetSpriteIdByName(j["name"].get<std::string>())));
        return true;
      });
      f.Custom("color", [](SpriteRenderer& r, const Json& j, FieldContext& c) {
        Color col;
        // The setter is called only after a successful read, here and in the two readers below, so
        // a refused value leaves the renderer's setting alone.
        if (!FieldCodec<Color>::Read(j, col, c)) return false;
        r.SetColor(col);
        return true;
      });
      f.Custom("drawMode", [](SpriteRenderer& r, const Json& j, FieldContext& c) {
        SpriteDrawMode m;
        if (!FieldCodec<SpriteDrawMode>::Read(j, m, c)) return false;
        r.SetDrawMode(m);
        return true;
      });
      f.Custom("size", [](SpriteRenderer& r, const Json& j, FieldContext& c) {
        Vector2 v;
        if (!FieldCodec<Vector2>::Read(j, v, c)) return false;
        r.SetSize(v);
        return true;
      });
    });
    // Has no fields beyond the shared sprite ones.
    ComponentRegistry::Register<SimpleSprite>("SimpleSprite", [](FieldTable<SimpleSprite>& f) { Sprite(f); });
    ComponentRegistry::Register<SlicedSprite>("SlicedSprite", [](FieldTable<SlicedSprite>& f) {
      Sprite(f);
      Dimensions(f);
    });
    ComponentRegistry::Register<TiledSprite>("TiledSprite", [](FieldTable<TiledSprite>& f) {
      Sprite(f);
      Dimensions(f);
    });
    ComponentRegistry::Register<ClippedSprite>("ClippedSprite", [](FieldTable<ClippedSprite>& f) {
      Sprite(f);
      f.Custom("clipRect", [](ClippedSprite& s, const Json& j, FieldContext& c) {
        Rect r;
        if (!FieldCodec<Rect>::Read(j, r, c)) return false;
        s.SetClipRect(r);
        return true;
      });
    });
    // A clip is plain data held in an animator's list, not a component on an object, so it is
    // registered as a record.
    RegisterRecord<SpriteAnimationClip>([](FieldTable<SpriteAnimationClip>& f) {
      f.Field("name", &SpriteAnimationClip::name)
          .Field("frames", &SpriteAnimationClip::frames)
          .Field("fps", &SpriteAnimationClip::fps)
          .Field("wrapMode", &SpriteAnimationClip::wrapMode);
    });
    ComponentRegistry::Register<SpriteAnimator>("SpriteAnimator", [](FieldTable<SpriteAnimator>& f) {
      Behaviour(f);
      // Clip names are not matched here but when the animator plays, so "defaultClip" may come
      // before "clips".
      f.Field("clips", &SpriteAnimator::clips)
          .Field("defaultClip", &SpriteAnimator::defaultClip)
          .Field("playAutomatically", &SpriteAnimator::playAutomatically);
    });
  }
};

namespace render_detail {
void SpriteFieldReaders::RegisterAll() {
  // The engine:: prefix is needed: inside this namespace the bare name means this very struct, and
  // the call would recurse without end.
  engine::SpriteFieldReaders::RegisterAll();
}
}  // namespace render_detail

}  // namespace engine
