/*
 * Runs an endless twinkle over the star transforms and separate fades over the sprites. The
 * twinkle's sequence is held here so that it can be killed, while a fade's sequence is handed to
 * the caller.
 */
#include "gameplay/effects/StarsBackground.h"

#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/core/ShortcutExtensionsSprite.h"
#include "ui/core/TextExtensions.h"

void RegisterStarsBackground() {
  engine::ComponentRegistry::Register<StarsBackground>(
      "StarsBackground", [](engine::FieldTable<StarsBackground>& f) {
        f.Field("_stars", &StarsBackground::_stars).Field("_sprites", &StarsBackground::_sprites);
      });
}

StarsBackground::~StarsBackground() {
  StopAnimation();
}

void StarsBackground::PlayAnimation() {
  // Without this a second call would leave two loops driving the same scales.
  StopAnimation();
  _starsAnimation = engine::Tweens::Sequence();
  for (auto& star : _stars) {
    if (!star) continue;
    // Appended steps run one after another, so three stars make a round of 0.6 s.
    _starsAnimation.Append(engine::TransformTweens::DOScale(star.Get(), 2.0f, 0.1f));
    _starsAnimation.Append(engine::TransformTweens::DOScale(star.Get(), 1.0f, 0.1f));
  }
  _starsAnimation.SetLoops(-1);
}

void StarsBackground::StopAnimation() {
  if (_starsAnimation) _starsAnimation.Kill();
  // An empty sequence makes a repeated stop harmless.
  _starsAnimation = engine::Sequence();
}

void StarsBackground::SetFade(float fade) {
  for (auto& sprite : _sprites)
    if (sprite) Tarnwick::Extensions::TextExtensions::SetAlpha(sprite.Get(), fade);
}

engine::Sequence StarsBackground::PlayFade(float fade, float time) {
  engine::Sequence sequence = engine::Tweens::Sequence();
  // Joined fades run together, so the whole takes one time span however many sprites there are.
  for (auto& sprite : _sprites)
    if (sprite) sequence.Join(ShortcutExtensionsSprite::DOFade(sprite.Get(), fade, time));
  return sequence;
}
