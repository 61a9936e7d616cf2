#pragma once
// Tween shortcuts for the sprite toolkit: scale, colour and alpha of any sprite, the
// dimensions of sliced sprites and the clip rectangle of clipped sprites. Each targets the
// sprite and holds it by handle, so a tween that outlives its sprite writes nothing.
#include "engine/render/ClippedSprite.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Tweens.h"

class ShortcutExtensionsSprite {
 public:
  static engine::Tween DOScale(engine::SpriteBase* sprite, engine::Vector3 endValue, float duration);
  static engine::Tween DOScaleX(engine::SpriteBase* sprite, float endValue, float duration);
  static engine::Tween DOScaleY(engine::SpriteBase* sprite, float endValue, float duration);
  static engine::Tween DOScaleZ(engine::SpriteBase* sprite, float endValue, float duration);
  static engine::Tween DOColor(engine::SpriteBase* sprite, engine::Color endValue, float duration);
  // The colour jumps to startValue, then tweens back to what it was.
  static engine::Tween DOColorFrom(engine::SpriteBase* sprite, engine::Color startValue, float duration);
  static engine::Tween DOFade(engine::SpriteBase* sprite, float endValue, float duration);
  static engine::Tween DOFadeFrom(engine::SpriteBase* sprite, float startValue, float duration);

  // Sliced sprites: their dimensions.
  static engine::Tween DOScale(engine::SlicedSprite* sprite, engine::Vector2 endValue, float duration);
  static engine::Tween DOScaleX(engine::SlicedSprite* sprite, float endValue, float duration);
  static engine::Tween DOScaleY(engine::SlicedSprite* sprite, float endValue, float duration);

  // Clipped sprites: the clip rectangle becomes (0, 0, width, 1) or (0, 0, 1, height).
  static engine::Tween DOClipRectWidth(engine::ClippedSprite* sprite, float width, float duration,
                                       bool snapping);
  static engine::Tween DOClipRectHeight(engine::ClippedSprite* sprite, float height, float duration,
                                        bool snapping);
};
