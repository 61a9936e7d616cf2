/*
 * Plays the shake on the instance that started last; the call does nothing before one has started
 * or when it has no Animation.
 */
#include "gameplay/effects/ScreenShakeEffect.h"

#include "engine/Template.h"

engine::Handle<ScreenShakeEffect> ScreenShakeEffect::instance;

void RegisterScreenShakeEffect() {
  engine::ComponentRegistry::Register<ScreenShakeEffect>("ScreenShakeEffect");
}

void ScreenShakeEffect::Start() {
  instance = this;
  _anim = GetComponent<engine::fx::Animation>();
}

void ScreenShakeEffect::ScreenShake() {
  if (instance && instance->_anim) instance->_anim->Play(kClip);
}
