#pragma once
// What the effect renderers share: their material (the unlit shader with a texture by
// resource path, or a generated soft dot) and quad building.
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine::gfx {
class Material;
class Mesh;
}  // namespace engine::gfx

namespace engine::fx::detail {

// Null only when the unlit shader is missing (logged by the material).
std::shared_ptr<gfx::Material> MakeEffectMaterial(const std::string& texturePath);

}  // namespace engine::fx::detail
