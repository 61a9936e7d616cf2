#include "engine/gfx/Shader.h"

namespace engine::gfx {

const Shader* Shader::Find(const std::string& name) {
  // Sprites and text test depth without writing it, so masks (which write it) can hide them.
  static const Shader unlit(kUnlit, true, RenderQueue::Transparent, true, false, true);
  // Just ahead of ordinary geometry, so a mask lands before the content it hides.
  static const Shader depthMask(kDepthMask, false, RenderQueue::Geometry - 10, false, true, true);
  if (name == kUnlit) return &unlit;
  if (name == kDepthMask) return &depthMask;
  return nullptr;
}

}  // namespace engine::gfx
