#pragma once
// Shaders are known by name. Each carries the render state a new material starts from.
#include <string>

namespace engine::gfx {

namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
// Queues above this are drawn back to front.
constexpr int kLastOpaque = 2500;
}  // namespace RenderQueue

class Shader {
 public:
  // Textured, vertex-coloured, tinted by the material colour, alpha-blended.
  static constexpr const char* kUnlit = "Tarnwick/Unlit";
  // Writes depth only, so it hides what lies behind it; drawn before ordinary content.
  static constexpr const char* kDepthMask = "Tarnwick/DepthMask";

  // Null when no shader has that name.
  static const Shader* Find(const std::string& name);

  const std::string& name() const { return name_; }
  bool colorWrite() const { return colorWrite_; }
  int renderQueue() const { return renderQueue_; }
  bool blend() const { return blend_; }
  bool depthWrite() const { return depthWrite_; }
  bool depthTest() const { return depthTest_; }

 private:
  Shader(std::string name, bool colorWrite, int queue, bool blend, bool depthWrite, bool depthTest)
      : name_(std::move(name)),
        colorWrite_(colorWrite),
        renderQueue_(queue),
        blend_(blend),
        depthWrite_(depthWrite),
        depthTest_(depthTest) {}

  std::string name_;
  bool colorWrite_;
  int renderQueue_;
  bool blend_;
  bool depthWrite_;
  bool depthTest_;
};

}  // namespace engine::gfx
