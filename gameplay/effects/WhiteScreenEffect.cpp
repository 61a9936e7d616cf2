/*
 * Flashes a white sprite over the screen. Start publishes the instance and subscribes to beats;
 * OnDisable unsubscribes. A loud beat shows the sprite at once, while WhiteScreen fades it in and,
 * when that tween completes, hands over to WhiteScreen_restore, which fades it out.
 */
#include "gameplay/effects/WhiteScreenEffect.h"

#include "engine/Template.h"
#include "gameplay/music/BeatDetector.h"
#include "ui/core/ShortcutExtensionsSprite.h"

engine::Handle<WhiteScreenEffect> WhiteScreenEffect::instance;

void RegisterWhiteScreenEffect() {
  engine::ComponentRegistry::Register<WhiteScreenEffect>("WhiteScreenEffect");
}

void WhiteScreenEffect::Start() {
  instance = this;
  _sprite = GetComponent<engine::SpriteBase>();
  BeatDetector::OnBeat.Add(this, &WhiteScreenEffect::OnBeat);
}

void WhiteScreenEffect::OnDisable() {
  BeatDetector::OnBeat.Remove(this, &WhiteScreenEffect::OnBeat);
}

void WhiteScreenEffect::OnBeat(float value) {
  // The threshold itself is excluded: 0.8 does nothing, 0.9 sets alpha 0.05 and fades it out over
  // 0.1 s.
  if (value <= kBeatThreshold || !_sprite) return;
  _sprite->SetColor(engine::Color(1, 1, 1, kBeatAlpha));
  WhiteScreen_restore();
}

void WhiteScreenEffect::WhiteScreen_restore() {
  if (instance && instance->_sprite)
    ShortcutExtensionsSprite::DOFade(instance->_sprite.Get(), 0.0f, kFadeOut);
}

void WhiteScreenEffect::WhiteScreen(float alpha) {
  if (!instance || !instance->_sprite) return;
  ShortcutExtensionsSprite::DOFade(instance->_sprite.Get(), alpha, kFadeIn).OnComplete([] {
    WhiteScreen_restore();
  });
}
