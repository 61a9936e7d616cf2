#pragma once
// Template fields of the render components, so templates can place cameras, meshes,
// sprites and animators.

namespace engine::render_detail {

struct SpriteFieldReaders {
  static void RegisterAll();
};

}  // namespace engine::render_detail
