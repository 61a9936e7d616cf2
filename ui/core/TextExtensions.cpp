/*
 * Replaces alpha by reading the whole colour, changing one component and writing it back; a null
 * target is ignored, so a tween setter may pass an expired handle's pointer.
 */
#include "ui/core/TextExtensions.h"

namespace Tarnwick::Extensions {

void TextExtensions::SetAlpha(Tarnwick::UI::Text* target, float value) {
  if (!target) return;
  engine::Color c = target->Color();
  c.a = value;
  target->SetColor(c);
}

void TextExtensions::SetAlpha(engine::SpriteBase* target, float value) {
  if (!target) return;
  engine::Color c = target->color();
  c.a = value;
  target->SetColor(c);
}

}  // namespace Tarnwick::Extensions
