/*
 * Turns sprite properties into tweens through a getter and a setter that share one handle. Private
 * helpers cover scale, sliced dimensions and clip rectangle, and the public shortcuts choose end
 * value and axis for them; colour and alpha tweens are built directly. Overloads go by the
 * pointer's static type: a SlicedSprite pointer gets its dimensions tweened, a SpriteBase pointer
 * its scale. The From variants change the sprite at once, before the plain variant builds the
 * tween back.
 */
#include "ui/core/ShortcutExtensionsSprite.h"

namespace {

using engine::AxisConstraint;

engine::Tween SpriteScale(engine::SpriteBase* sprite, engine::Vector3 end, float duration,
                          AxisConstraint axis) {
  // The default value the getter returns for a destroyed sprite reaches nothing, because the
  // setter tests the same handle.
  engine::Handle<engine::SpriteBase> h = sprite;
  return engine::Tweens::To(
             sprite, [h] { return h ? h->scale() : engine::Vector3{}; },
             [h](engine::Vector3 v) {
               if (h) h->SetScale(v);
             },
             end, duration)
      .SetOptions(axis);
}

engine::Tween SlicedSize(engine::SlicedSprite* sprite, engine::Vector2 end, float duration,
                         AxisConstraint axis) {
  engine::Handle<engine::SlicedSprite> h = sprite;
  return engine::Tweens::To(
             sprite, [h] { return h ? h->dimensions() : engine::Vector2{}; },
             [h](engine::Vector2 v) {
               if (h) h->SetDimensions(v);
             },
             end, duration)
      .SetOptions(axis);
}

engine::Tween ClipRect(engine::ClippedSprite* sprite, engine::Rect end, float duration) {
  engine::Handle<engine::ClippedSprite> h = sprite;
  return engine::Tweens::To(
      sprite, [h] { return h ? h->clipRect() : engine::Rect{}; },
      [h](engine::Rect r) {
        if (h) h->SetClipRect(r);
      },
      end, duration);
}

}  // namespace

engine::Tween ShortcutExtensionsSprite::DOScale(engine::SpriteBase* sprite, engine::Vector3 endValue,
                                                float duration) {
  return SpriteScale(sprite, endValue, duration, AxisConstraint::None);
}
engine::Tween ShortcutExtensionsSprite::DOScaleX(engine::SpriteBase* sprite, float endValue, float duration) {
  // Zeros stand in for y and z, which the X constraint excludes; with AxisConstraint::None they
  // would flatten the sprite.
  return SpriteScale(sprite, {endValue, 0, 0}, duration, AxisConstraint::X);
}
engine::Tween ShortcutExtensionsSprite::DOScaleY(engine::SpriteBase* sprite, float endValue, float duration) {
  return SpriteScale(sprite, {0, endValue, 0}, duration, AxisConstraint::Y);
}
engine::Tween ShortcutExtensionsSprite::DOScaleZ(engine::SpriteBase* sprite, float endValue, float duration) {
  return SpriteScale(sprite, {0, 0, endValue}, duration, AxisConstraint::Z);
}

engine::Tween ShortcutExtensionsSprite::DOColor(engine::SpriteBase* sprite, engine::Color endValue,
                                                float duration) {
  engine::Handle<engine::SpriteBase> h = sprite;
  return engine::Tweens::To(
      sprite, [h] { return h ? h->color() : engine::Color{}; },
      [h](engine::Color c) {
        if (h) h->SetColor(c);
      },
      endValue, duration);
}

engine::Tween ShortcutExtensionsSprite::DOColorFrom(engine::SpriteBase* sprite, engine::Color startValue,
                                                    float duration) {
  // The colour has to be read before SetColor, or the tween would end at startValue. The sprite is
  // dereferenced right here, so it must not be null.
  engine::Color back = sprite->color();
  sprite->SetColor(startValue);
  return DOColor(sprite, back, duration);
}

engine::Tween ShortcutExtensionsSprite::DOFade(engine::SpriteBase* sprite, float endValue, float duration) {
  engine::Handle<engine::SpriteBase> h = sprite;
  // ToAlpha is given no target, so SetTarget ties the tween to the sprite afterwards, as the first
  // argument of To does elsewhere.
  return engine::Tweens::ToAlpha([h] { return h ? h->color() : engine::Color{}; },
                                 [h](engine::Color c) {
                                   if (h) h->SetColor(c);
                                 },
                                 endValue, duration)
      .SetTarget(sprite);
}

engine::Tween ShortcutExtensionsSprite::DOFadeFrom(engine::SpriteBase* sprite, float startValue,
                                                   float duration) {
  // Only alpha is replaced: a sprite at alpha 0.8 with startValue 0 turns invisible at once and
  // fades back to 0.8 in its own colour.
  engine::Color c = sprite->color();
  float back = c.a;
  c.a = startValue;
  sprite->SetColor(c);
  return DOFade(sprite, back, duration);
}

engine::Tween ShortcutExtensionsSprite::DOScale(engine::SlicedSprite* sprite, engine::Vector2 endValue,
                                                float duration) {
  return SlicedSize(sprite, endValue, duration, AxisConstraint::None);
}
engine::Tween ShortcutExtensionsSprite::DOScaleX(engine::SlicedSprite* sprite, float endValue,
                                                 float duration) {
  // The value is a size and not a factor: 200 makes the sprite 200 wide, where the SpriteBase
  // overload would set its x scale to 200.
  return SlicedSize(sprite, {endValue, 0}, duration, AxisConstraint::X);
}
engine::Tween ShortcutExtensionsSprite::DOScaleY(engine::SlicedSprite* sprite, float endValue,
                                                 float duration) {
  return SlicedSize(sprite, {0, endValue}, duration, AxisConstraint::Y);
}

engine::Tween ShortcutExtensionsSprite::DOClipRectWidth(engine::ClippedSprite* sprite, float width,
                                                        float duration, bool) {
  // The whole rectangle is tweened, not the width alone: a clip of (0.2, 0, 0.5, 0.5) sent to
  // width 1 also slides its x to 0 and grows its height to 1.
  return ClipRect(sprite, {0, 0, width, 1}, duration);
}
engine::Tween ShortcutExtensionsSprite::DOClipRectHeight(engine::ClippedSprite* sprite, float height,
                                                         float duration, bool) {
  return ClipRect(sprite, {0, 0, 1, height}, duration);
}
