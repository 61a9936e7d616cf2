#pragma once
// Alpha setters that keep a text's or a sprite's red, green and blue.
#include "engine/render/SpriteBase.h"
#include "text/component/Text.h"

namespace Tarnwick::Extensions {

class TextExtensions {
 public:
  // The text rebuilds only when its stored 8-bit colour changes.
  static void SetAlpha(Tarnwick::UI::Text* target, float value);
  static void SetAlpha(engine::SpriteBase* target, float value);
};

}  // namespace Tarnwick::Extensions
