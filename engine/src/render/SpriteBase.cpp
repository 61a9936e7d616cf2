/*
 * Keeps a sprite's collection, id, colour and scale, and turns them into a mesh when one is asked
 * for. Setters only mark the mesh dirty; mesh() then has Build add the quads, and Draw and the
 * bounds methods go through mesh() so they see the current state. A sprite name given before there
 * is a collection waits in pendingName_ until Resolve can look it up, which is why const getters
 * may change the id.
 */
#include "engine/render/SpriteBase.h"

#include <algorithm>

#include "SpriteGeometry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/gfx/RenderDevice.h"

namespace engine {

using render_detail::QuadBuilder;
using render_detail::SpriteFrame;

namespace {

Bounds WorldBox(const Transform& t, const gfx::Bounds& local) {
  Matrix4x4 m = t.localToWorldMatrix();
  Vector3 lo = local.min(), hi = local.max();
  Vector3 wlo{1e30f, 1e30f, 1e30f}, whi{-1e30f, -1e30f, -1e30f};
  for (int i = 0; i < 8; ++i) {
    // The low three bits of i choose the corner: i = 5 takes hi.x, lo.y and hi.z. All eight are
    // needed, since under rotation any of them can become an extreme.
    Vector3 p = m.MultiplyPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    wlo = {std::min(wlo.x, p.x), std::min(wlo.y, p.y), std::min(wlo.z, p.z)};
    whi = {std::max(whi.x, p.x), std::max(whi.y, p.y), std::max(whi.z, p.z)};
  }
  return Bounds::FromMinMax(wlo, whi);
}

}  // namespace

namespace render_detail {
Bounds MeshWorldBounds(const Transform& t, const gfx::Mesh& mesh) {
  if (mesh.vertexCount() == 0) return {t.position(), {}};
  return WorldBox(t, mesh.bounds());
}

Bounds MeshWorldBounds(const Transform& t, const gfx::Mesh& mesh, Renderer::KeptBox& kept) {
  const uint64_t stamp = t.worldStamp();
  // The box depends on the transform and the mesh's own bounds, so a change in either stamp makes
  // it stale.
  if (kept.worldStamp != stamp || kept.meshVersion != mesh.boundsVersion()) {
    kept.box = MeshWorldBounds(t, mesh);
    kept.worldStamp = stamp;
    kept.meshVersion = mesh.boundsVersion();
  }
  return kept.box;
}
}  // namespace render_detail

void SpriteBase::Resolve() const {
  // Without a collection the name stays pending and is tried again on the next call. Once looked
  // up it is cleared, so an unknown name is logged once and leaves id 0.
  if (pendingName_.empty() || !collection_) return;
  id_ = collection_->GetSpriteIdByName(pendingName_);
  pendingName_.clear();
}

int SpriteBase::spriteId() const {
  Resolve();
  return id_;
}

const SpriteDefinition* SpriteBase::CurrentSprite() const {
  Resolve();
  return collection_ ? collection_->definition(id_) : nullptr;
}

const std::string& SpriteBase::spriteName() const {
  // Static, because the caller receives a reference that must outlive this call.
  static const std::string kNone;
  const SpriteDefinition* d = CurrentSprite();
  return d ? d->name : kNone;
}

void SpriteBase::SetSprite(int id) {
  SetSprite(collection_, id);
}

void SpriteBase::SetSprite(const std::string& name) {
  SetSprite(collection_, name);
}

void SpriteBase::SetSprite(std::shared_ptr<SpriteCollection> collection, int id) {
  // A bad id leaves the current sprite as it was. A null collection skips the check, as there is
  // nothing to check against.
  if (collection && !collection->definition(id)) {
    Log::Error(Str("[Sprite] ", collection->name(), " has no sprite id ", id));
    return;
  }
  collection_ = std::move(collection);
  id_ = id;
  pendingName_.clear();
  OnSpriteChanged();
  dirty_ = true;
}

void SpriteBase::SetSprite(std::shared_ptr<SpriteCollection> collection, const std::string& name) {
  collection_ = std::move(collection);
  if (collection_) {
    // Unlike the id overload, an unknown name does change the sprite: the lookup logs it and gives
    // id 0.
    id_ = collection_->GetSpriteIdByName(name);
    pendingName_.clear();
    OnSpriteChanged();
  } else {
    pendingName_ = name;
  }
  dirty_ = true;
}

int SpriteBase::GetSpriteIdByName(const std::string& name) const {
  if (!collection_) {
    Log::Error(Str("[Sprite] No collection to find '", name, "' in"));
    return 0;
  }
  return collection_->GetSpriteIdByName(name);
}

void SpriteBase::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  dirty_ = true;
}

void SpriteBase::SetScale(Vector3 scale) {
  if (scale == scale_) return;
  scale_ = scale;
  dirty_ = true;
}

const gfx::Mesh& SpriteBase::mesh() const {
  if (!dirty_) return mesh_;
  dirty_ = false;
  QuadBuilder quads;
  // With no sprite the builder stays empty and Fill clears the mesh, so the old picture does not
  // linger and Draw submits nothing.
  if (const SpriteDefinition* d = CurrentSprite()) {
    SpriteFrame f{d->uv, d->size(), d->pivot, collection_->pixelsPerUnit(), d->border};
    Build(f, quads);
  }
  quads.Fill(mesh_, Color32(color_));
  return mesh_;
}

Bounds SpriteBase::GetBounds() const {
  const gfx::Mesh& m = mesh();
  if (m.vertexCount() == 0) return {};
  return Bounds::FromMinMax(m.bounds().min(), m.bounds().max());
}

Bounds SpriteBase::GetUntransformedBounds() const {
  const SpriteDefinition* d = CurrentSprite();
  return d ? collection_->GetBounds(id_) : Bounds{};
}

Bounds SpriteBase::bounds() const {
  // mesh() does any due rebuild first, so the kept box is compared with the bounds version of the
  // current quads.
  return render_detail::MeshWorldBounds(*transform(), mesh(), keptBox_);
}

void SpriteBase::Draw(gfx::RenderDevice& device, const Camera&) {
  const gfx::Mesh& m = mesh();
  if (m.vertexCount() == 0 || !collection_ || !collection_->material()) return;
  device.Submit(m, *collection_->material(), transform()->localToWorldMatrix(), sortingOrder);
}

}  // namespace engine
