#pragma once
#include <memory>

#include "engine/Font.h"
#include "engine/Math.h"
#include "text/markup/ColorData.h"
#include "text/markup/GradientData.h"
#include "text/markup/MarkupOptions.h"
#include "text/markup/QuadData.h"

namespace Tarnwick::UI {

struct MaterialData;

// The layout entry of one displayed character: the style in force where it stands.
// Colour, gradient and sprite records are shared with the configuration, not copied.
struct TextInfo {
  TextInfo() = default;
  // The running entry at the start of a parse.
  explicit TextInfo(const MarkupOptions& text);
  // A copy with another glyph; the sprite does not carry over.
  TextInfo(const TextInfo& other, const engine::CharacterInfo& glyph);

  engine::CharacterInfo CharacterInfo;
  std::shared_ptr<Tarnwick::UI::ColorData> ColorData;
  std::shared_ptr<Tarnwick::UI::GradientData> GradientData;
  std::shared_ptr<Tarnwick::UI::QuadData> QuadData;
  std::shared_ptr<Tarnwick::UI::MaterialData> MaterialData;  // carried along only
  engine::Vector3 Position;
  int Quality = 0;
  float Size = 1.0f;  // one em for this character, in local units
};

}  // namespace Tarnwick::UI
