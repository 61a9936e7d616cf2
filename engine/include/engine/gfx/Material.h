#pragma once
// A shader plus the state to draw with: main texture, colour, queue, blend and depth flags.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"

namespace engine::gfx {

class Material {
 public:
  // Starts from the shader's render state.
  explicit Material(const Shader& shader);
  // A copy is a new material (own id) with the same state.
  Material(const Material& other);
  Material& operator=(const Material& other);

  // Null, with an error logged, for an unknown shader name.
  static std::shared_ptr<Material> Create(const std::string& shaderName);

  const Shader& shader() const { return *shader_; }
  int64_t GetInstanceID() const { return id_; }

  std::string name;
  // "_MainTex"; null draws as white.
  std::shared_ptr<Texture> mainTexture;
  Color color = Color::white();
  int renderQueue;
  bool blend;
  bool depthWrite;
  bool depthTest;

 private:
  const Shader* shader_;
  int64_t id_;
};

}  // namespace engine::gfx
