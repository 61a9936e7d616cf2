/*
 * Builds materials from a shader's defaults or from another material, giving each newly
 * constructed one an id of its own. The shader is held as a plain pointer, so it must outlive the
 * material; the ones Shader::Find returns are function statics and do.
 */
#include "engine/gfx/Material.h"

#include "InstanceIds.h"
#include "engine/Log.h"

namespace engine::gfx {

Material::Material(const Shader& shader)
    : name(shader.name()),
      renderQueue(shader.renderQueue()),
      blend(shader.blend()),
      depthWrite(shader.depthWrite()),
      depthTest(shader.depthTest()),
      shader_(&shader),
      id_(NextInstanceId()) {}

Material::Material(const Material& other)
    : name(other.name),
      mainTexture(other.mainTexture),
      color(other.color),
      renderQueue(other.renderQueue),
      blend(other.blend),
      depthWrite(other.depthWrite),
      depthTest(other.depthTest),
      shader_(other.shader_),
      id_(NextInstanceId()) {}

// id_ is left alone: assignment changes how this material draws, not which material it is.
Material& Material::operator=(const Material& other) {
  name = other.name;
  mainTexture = other.mainTexture;
  color = other.color;
  renderQueue = other.renderQueue;
  blend = other.blend;
  depthWrite = other.depthWrite;
  depthTest = other.depthTest;
  shader_ = other.shader_;
  return *this;
}

std::shared_ptr<Material> Material::Create(const std::string& shaderName) {
  const Shader* shader = Shader::Find(shaderName);
  if (shader == nullptr) {
    Log::Error(Str("[Material] Unknown shader: ", shaderName));
    return nullptr;
  }
  return std::make_shared<Material>(*shader);
}

}  // namespace engine::gfx
