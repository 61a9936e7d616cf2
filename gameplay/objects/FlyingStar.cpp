/*
 * Plays a recycled star's flight as one sequence of a move and a shrink, cut off when the star is
 * released or destroyed.
 */
#include "gameplay/objects/FlyingStar.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/core/ShortcutExtensionsSprite.h"

void RegisterFlyingStar() {
  engine::ComponentRegistry::Register<FlyingStar>("FlyingStar");
}

void FlyingStar::LookUp() {
  if (!_sprite) _sprite = GetComponent<engine::SpriteBase>();
  if (!_transform) _transform = transform();
}

void FlyingStar::OnCreate() {
  LookUp();
}

// Leaves an empty sequence in place, so a second call has no old flight left to kill.
void FlyingStar::KillAnimation() {
  if (_animation.IsActive()) _animation.Kill();
  _animation = engine::Sequence();
}

void FlyingStar::PlayAppear(engine::Vector3 startPosition, float zOffset) {
  LookUp();
  engine::SpriteBase* sprite = _sprite.Get();
  if (sprite) sprite->SetScale({1, 1, 1});
  // World position first, then a move in local space: the star must already be under its holder,
  // or (0, 0, zOffset) would be measured from the wrong parent.
  transform()->SetPosition(startPosition);
  KillAnimation();
  _animation = engine::Tweens::Sequence();
  _animation.Append(engine::TransformTweens::DOLocalMove(transform(), {0, 0, zOffset}, 0.5f));
  if (sprite) _animation.Join(ShortcutExtensionsSprite::DOScale(sprite, {0.3f, 0.3f, 0.3f}, 0.5f));
}

void FlyingStar::LateUpdate() {
  // The holder may turn with the runner; the star never does.
  transform()->SetRotation(engine::Quaternion::identity());
}

void FlyingStar::OnReleased() {
  KillAnimation();
}

void FlyingStar::OnDestroy() {
  KillAnimation();
}
