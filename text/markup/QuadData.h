#pragma once
#include <string>

#include "engine/Math.h"

namespace Tarnwick::UI {

// A picture drawn inside a line in place of one placeholder character: a named
// sprite of the text configuration or an emoji bitmap. The sprite itself is added
// with the inline-sprite renderer.
struct QuadData {
  bool IsColored = false;            // tinted with the text's base colour
  engine::Vector2 Size{1, 1};        // the picture's box, in ems
  engine::Vector3 Offset;            // from the pen position, in ems
  engine::Vector3 AdditionalOffset;  // further offset
  std::string Name = "Quad";         // what the sprite tag names
  float Advance = 0.0f;              // extra pen advance after the box, in ems
  bool Center = false;               // centre the box on its line's glyphs
};

}  // namespace Tarnwick::UI
