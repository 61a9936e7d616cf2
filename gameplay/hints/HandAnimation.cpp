/*
 * Drives the looping tap of a pooled hand sprite. Awake caches the sprite and its resting scale,
 * Play builds and starts a fresh loop, and release or destruction kills it.
 */
#include "gameplay/hints/HandAnimation.h"

#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/core/ShortcutExtensionsSprite.h"

void RegisterHandAnimation() {
  engine::ComponentRegistry::Register<HandAnimation>("HandAnimation");
}

void HandAnimation::Awake() {
  _sprite = GetComponent<engine::SpriteBase>();
  if (auto* s = _sprite.Get()) _startScale = s->scale();
}

void HandAnimation::OnDestroy() {
  _animation.Kill();
}

engine::Sequence HandAnimation::CreateAnimation() {
  engine::Sequence sequence = engine::Tweens::Sequence();
  engine::SpriteBase* sprite = _sprite.Get();
  if (!sprite) return sequence.SetLoops(-1).Pause();
  engine::Transform* node = sprite->transform();
  // Read on each build, so the hand must be placed before Play. From y 2 it rises to 2.5, is
  // pressed to 90% scale and back, then drops to 1.5, 0.9 s in all.
  const float y0 = node->localPosition().y;
  engine::Handle<engine::SpriteBase> handle = sprite;
  sequence.Append(engine::TransformTweens::DOLocalMoveY(node, y0 + 0.5f, 0.3f));
  sequence.AppendCallback([handle] {
    if (auto* s = handle.Get()) s->SetSprite("Hand");
  });
  sequence.Append(ShortcutExtensionsSprite::DOScale(sprite, _startScale * 0.9f, 0.15f));
  sequence.Append(ShortcutExtensionsSprite::DOScale(sprite, _startScale, 0.15f));
  sequence.AppendCallback([handle] {
    if (auto* s = handle.Get()) s->SetSprite("Hand2");
  });
  sequence.Append(engine::TransformTweens::DOLocalMoveY(node, y0 - 0.5f, 0.3f));
  return sequence.SetLoops(-1).Pause();
}

void HandAnimation::Play() {
  // The old loop must stop first, or two sequences would move the same sprite.
  _animation.Kill();
  _animation = CreateAnimation();
  _animation.Play();
}

void HandAnimation::OnReleased() {
  _animation.Kill();
  _animation = engine::Sequence();
}
