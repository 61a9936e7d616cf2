#include "gameplay/effects/ScreenShakeEffect.h"

#include "engine/Template.h"

engine::Handle<ScreenShakeEffect> ScreenShakeEffect::instance;

namespace {
engine::RegisterComponent<ScreenShakeEffect> kComponent("ScreenShakeEffect");
}

void ScreenShakeEffect::Start() {
  instance = this;
  _anim = GetComponent<engine::fx::Animation>();
}

void ScreenShakeEffect::ScreenShake() {
  if (instance && instance->_anim) instance->_anim->Play(kClip);
}
