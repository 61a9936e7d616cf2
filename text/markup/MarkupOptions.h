#pragma once
#include "engine/Font.h"
#include "engine/Math.h"

namespace Tarnwick::UI {

// What the parser needs of the text it parses for.
struct MarkupOptions {
  bool RichText = false;
  bool AllowEmoji = false;
  engine::FontStyle FontStyle = engine::FontStyle::Normal;
  float Scale = 1.0f;  // one em in local units
  int Quality = 64;
  engine::Color Color{1, 1, 1, 1};  // the base colour, the fallback of the colour tag
  bool IsDynamicFont = true;        // a fixed font draws only the normal style
};

}  // namespace Tarnwick::UI
